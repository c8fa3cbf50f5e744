/*
 * Lets the player choose a configured prize and sends either a bless or a claim for it, depending
 * on the luck gathered. current_ holds the chosen id, and the texts, the button's label and the
 * request all start from it. The model answers through two events: new info redraws the content,
 * and a successful request goes to onBlessed, which shows what was won and redraws too.
 */
#include "app/controllers/bless_ctrl.h"
#include "app/controllers/login_ctrl.h"
#include "app/controllers/role_ctrl.h"
#include "app/models/activity/activity_const.h"
#include "app/models/catalogues.h"
#include "app/utils/lang.h"
#include "app/utils/res_path.h"
#include "app/utils/table.h"
#include "app/views/common_view/activity_dates.h"
#include "app/views/common_view/draw_gates.h"
#include "app/views/common_view/rule_params.h"
#include "app/views/setting/setting_params.h"
#include "app/views/view_manager.h"
#include "app/views/view_registry.h"
#include "engine/audio/audio.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"

namespace reef {
namespace {

constexpr int BLESS_PRICE = 10;
constexpr const char* BLESS_PRICE_ICON = "card_1";
/// What every bless pays besides the luck.
const AwardItem CODE_AWARD{.icon = "gold_big", .name = "20000 Coin"};

/// The blessing: eight prizes, the luck that blessings have built up with the chosen one, and the claim once it is
/// full.
class BlessingView : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "blessing_view";

    BlessingView() : ViewBase(LAYOUT_NAME) {}

private:
    void onCreate() override {
        for (const BlessRow& row : _CONFIG<BlessRow>()) {
            Widget* item = dynamic_cast<Widget*>(getUIChild("pnlItem_" + std::to_string(row.id)));
            // A configured prize without a panel in the layout is skipped, so the table may hold
            // more rows than the layout has places.
            if (item == nullptr) continue;
            item->child("imgSelect").setVisible(false);
            item->child<ImageView>("imgIcon").setImage(iconFile(row.icon));
            item->child<Text>("txtName").setText(row.content);
            item->setTag(row.id);
            item->onTap([this, id = row.id] { choose(id); });
        }
        // The first choice is id 1, so the layout must have a pnlItem_1.
        itemOf(current_).child("imgSelect").setVisible(true);
        child("pnlIrems").child<Text>("txtTitle").setText(_LANG("BLESS_TITLE"));
        child("btnMyAward").child<Text>("txtName").setText(_LANG("BLESS_MY_AWARD"));
        child<Text>("txtText1").setText(_LANG("BLESS_LUCK"));
        child<Text>("txtText2").setText(_LANG("LOTTERY_CARD_TITLE"));
        child<Text>("txtText3").setText(_LANG("BLESS_TITME"));
        child("pnlConsume").child<Text>("txtNum").setText(countOf(BLESS_PRICE));
        child("pnlConsume").child<ImageView>("imgIcon").setImage(iconFile(BLESS_PRICE_ICON));
        child<Text>("txtTime").setText(activityDates(ActivityConst::ActivityIds::BLESSING, "ACTIVITY_END"));
        child<Button>("btnBlessing").onTap([this] { bless(); });
        child<Button>("btnMyAward").onTap([] { viewManager->showView(BLESSING_AWARDS); });
        child<Button>("btnRule").onTap([] { viewManager->showView(RULE_VIEW, RuleParams::of("bless_1")); });
        child<Button>("btnClose").onTap([this] { close(); });
        setModel(luck_);
        addModelEvent(BlessModel::EVENT_GET_INFO, [this] { upBlessContent(); });
        addModelEvent(BlessModel::EVENT_BLEES_SUC, &BlessingView::onBlessed);
        // Draws at once from what the model already holds. The events are hooked up before getInfo
        // is called, so its answer cannot be missed and draws the content again.
        upBlessContent();
        ctrl_->getInfo();
    }

    Node& itemOf(int id) { return child("pnlItem_" + std::to_string(id)); }

    void choose(int id) {
        if (id == current_) return;
        // The old mark has to go before current_ changes, because itemOf(current_) is the way to
        // find it.
        itemOf(current_).child("imgSelect").setVisible(false);
        current_ = id;
        itemOf(current_).child("imgSelect").setVisible(true);
        upBlessContent();
    }

    void upBlessContent() {
        const int luck = luck_.luckOf(current_);
        child<Text>("txtLuckyValue").setText(BlessModel::percentOf(luck));
        child<Text>("txtMyCard").setText(countOf(modelOf<RoleCtrl>().getTreasure()));
        // The label turns at the same limit that bless() tests, so the button says what a tap will
        // request. Change both together.
        child("btnBlessing")
            .child<Text>("txtName")
            .setText(_LANG(luck >= BlessModel::FULL_LUCK ? "ACTIVITY_GET_LABEL" : "BLESS"));
        // With no row for the chosen id, the prize panel keeps the picture and name it had.
        if (const BlessRow* row = _CONFIG<BlessRow>().find(current_)) {
            child("pnlBlessingItem").child<ImageView>("imgIcon").setImage(iconFile(row->icon));
            child("pnlBlessingItem").child<Text>("txtName").setText(row->content);
        }
    }

    void bless() {
        // The checks run in a fixed order, and the first to fail ends the tap: the phone gate, the
        // bound account, the luck info, and only then the choice between claim and bless.
        if (!DrawGates::passPhone("BLESS_TITLE_1", "FUND_JOIN_BIND_PHONE", "blessBind")) return;
        if (!modelOf<LoginCtrl>().isBindTarvoUser()) {
            viewManager->alert(
                {.type = AlertViewType::CONFIRM,
                 .title = _LANG("BLESS_TITLE_1"),
                 .content = _LANG("FUND_BIND_PHONE_PWD"),
                 .buttons = {{.handler = [] {
                     viewManager->showView(SETTING_VIEW, SettingParams{SettingConst::Tab::BIND_PHONE, "blessBind"});
                 }}}});
            return;
        }
        // Without the luck of this opening, a claim might be mistaken for a bless: ask again first.
        if (!luck_.hasInfo()) return ctrl_->getInfo();
        // Full luck or more claims the prize; one below the limit still blesses.
        if (luck_.luckOf(current_) >= BlessModel::FULL_LUCK) return ctrl_->getAward(current_);
        ctrl_->bless(current_);
    }

    // Serves both kinds of success. A bless that leaves some luck shows the coins alone, a bless
    // that ends at luck 0 shows the coins and the prize, and a claim that ends at luck 0 shows the
    // prize alone.
    void onBlessed(const BlessModel::Blessed& blessed) {
        audio().playEffect(ResPath::getSound("bless"));
        AwardParams awards;
        if (blessed.isBless) awards.awards.push_back(CODE_AWARD);
        if (blessed.luckValue == 0) {
            // The prize is looked up by the id in the answer, not by current_, since the player
            // may have chosen another one while the request was under way.
            if (const BlessRow* row = _CONFIG<BlessRow>().find(blessed.id)) {
                awards.awards.push_back({.icon = row->icon, .name = row->content});
            }
        }
        if (!awards.awards.empty()) viewManager->showAwards(std::move(awards));
        upBlessContent();
    }

    const std::shared_ptr<BlessCtrl> ctrl_ = controller<BlessCtrl>();
    // Initialised from ctrl_, so ctrl_ must stay declared above it.
    BlessModel& luck_ = ctrl_->getModel();
    int current_ = 1;
};

const ViewRegistration<BlessingView> registration{BLESSING_VIEW};

}  // namespace
}  // namespace reef
