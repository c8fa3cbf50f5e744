/*
 * Shows the lucky bags and opens one or ten of them. The model's events drive the bag count and
 * the record list, which is rebuilt on new info or a change of tab and otherwise gets new rows on
 * top. An opening is checked here for bindings and for enough bags or cards before the controller
 * sends it on. Along the way the view notes the player's steps in the model of a second
 * controller, steps_, and calls its behaviorRecord when the view exits.
 */
#include "app/controllers/buried_ctrl.h"
#include "app/controllers/login_ctrl.h"
#include "app/controllers/lucky_bag_ctrl.h"
#include "app/controllers/role_ctrl.h"
#include "app/global.h"
#include "app/models/activity/activity_const.h"
#include "app/models/catalogues.h"
#include "app/utils/lang.h"
#include "app/utils/table.h"
#include "app/views/common_view/activity_dates.h"
#include "app/views/common_view/draw_gates.h"
#include "app/views/common_view/draw_record_rows.h"
#include "app/views/common_view/html_label.h"
#include "app/views/common_view/tab_pair.h"
#include "app/views/view_manager.h"
#include "app/views/view_registry.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/check_box.h"
#include "engine/ui/image_view.h"
#include "engine/ui/list_view.h"

namespace reef {
namespace {

using Type = LuckyBagModel::Type;
using Step = BuriedConst::lucky_bag;

constexpr float RECORD_FONT_SIZE = 18, RECORD_WIDTH = 230;

/// The lucky bags: the bags held, opening one or ten, everybody's lucky records and the player's own, and what the bags
/// may hold.
class LuckyBagView : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "lucky_bag_view";

    LuckyBagView() : ViewBase(LAYOUT_NAME) {}

private:
    // What one open button stands for: the bags it opens, the step it notes, and the cards wanted
    // when the bags held do not cover it.
    struct Opening {
        int count;
        int step;
        std::int64_t cardsNeeded;
    };
    // Both come to ten cards a bag: 10 for one and 100 for ten.
    static constexpr Opening ONE{1, Step::OPEN_1, 10}, TEN{10, Step::OPEN_10, 100};

    void onCreate() override {
        record(Step::CLICK_ICON);
        setModel(bags_);
        addModelEvent(LuckyBagModel::EVENT_GET_LUCKY_BAG_INFO, &LuckyBagView::handleGetInfo);
        addModelEvent(LuckyBagModel::EVENT_LUCKY_BAG_RECORDS, &LuckyBagView::handleUpdateRecords);
        // The cost under each button follows the count as it arrives, so no opening takes cards unannounced.
        addModelEvent(LuckyBagModel::EVENT_LUCKY_BAG_NUM, &LuckyBagView::showBags);
        updateLayoutSize();
        enableMask(true);
        setTexts();
        listPrizes();
        child<Button>("btnClose").onTap([this] { handleTouchClose(); });
        child<Button>("btnOpen1").onTap([this] { handleTouchOpen(ONE); });
        child<Button>("btnOpen2").onTap([this] { handleTouchOpen(TEN); });
        child<Button>("btnMyAwards").onTap([this] {
            record(Step::MY_GOODS);
            viewManager->showView(LUCKY_BAG_RECORD);
        });
        // rebuild and the record handlers ask tabs_ which list is shown, so it is filled before
        // getInfo can bring a reply.
        tabs_.emplace(child<CheckBox>("chkAllRecords"), child<CheckBox>("chkMyRecords"), [this](int) { rebuild(); });
        every(1, [this] { handleUpdate(); });
        ctrl_->getInfo();
    }

    void onExit() override { steps_->behaviorRecord(); }

    // Only stores the step in the model of steps_; onExit makes the call that follows up on what
    // was gathered.
    void record(int step) const { steps_->getModel().setDataByIdAndVal(step); }

    void setTexts() {
        child<Text>("Text_1").setText(_LANG("LUCKY_TITLE"));
        child<Text>("txtBagNumTitle").setText(_LANG("LUCKY_BAG_NUM_TITLE"));
        child("btnOpen1").child<Text>("txtBtn").setText(_LANG("LUCKY_BAG_OPEN_LABEL_1"));
        child("btnOpen2").child<Text>("txtBtn").setText(_LANG("LUCKY_BAG_OPEN_LABEL_2"));
        child<Text>("txtLeftTimeTitle").setText(_LANG("LUCKY_BAG_LEFT_TIME"));
        // Blanks whatever the layout holds until handleUpdate writes the activity's dates.
        child<Text>("txtLeftTime").setText("");
        child("chkAllRecords").child<Text>("txtChk").setText(_LANG("LUCKY_BAG_ALL_RECORDS"));
        child("chkMyRecords").child<Text>("txtChk").setText(_LANG("LUCKY_BAG_MY_RECORDS"));
        child<Text>("txtAwards").setText(_LANG("LUCKY_BAG_AWARDS"));
        child("btnMyAwards").child<Text>("txtBtn").setText(_LANG("LUCKY_BAG_MY_AWARDS"));
    }

    // The language is read once, before the loop, so the icon and the name of each prize come from
    // the same pair of columns. Rows without the display flag stay in the catalogue but are not
    // listed.
    void listPrizes() {
        const bool english = global().isEnglish();
        auto& list = child<ListView>("listAwards");
        for (const LuckyBagRow& row : _CONFIG<LuckyBagRow>()) {
            if (!row.display) continue;
            Widget& item = list.addCopy(child<Widget>("pnlAwardItem"));
            item.setVisible(true);
            item.child<ImageView>("imgIcon").setImage(iconFile(english ? row.icon_idr : row.icon));
            item.child<Text>("txtName").setText(english ? row.content_idr : row.content);
        }
    }

    void handleUpdate() {
        child<Text>("txtLeftTime").setText(activityDates(ActivityConst::ActivityIds::LUCKY_BAG, "ACTIVITY_END"));
    }

    // A cost shows only under a button that the bags held cannot cover. With 4 bags, the cost of
    // one is hidden and the cost of ten is shown; with 10 or more, both are hidden.
    void showBags() {
        const int bags = bags_.getBagNum();
        child<Text>("txtBagNum").setText(countOf(bags));
        child("pnlCost1").setVisible(bags < ONE.count);
        child("pnlCost2").setVisible(bags < TEN.count);
    }

    // Tab 1 is chkAllRecords, the first box given to the TabPair.
    Type shownType() const { return tabs_->current() == 1 ? Type::SYS : Type::SELF; }

    // Type 2 has a wording of its own, and every other type shares the first. Names are escaped
    // because the label reads its text as markup. Being static, the function can be handed to
    // putRowsOnTop as a plain pointer.
    static Ref<HTMLLabel> rowOf(const LuckyRecord& record) {
        const char* key = record.type == 2 ? "LUCKY_BAG_RECORD_LABEL2" : "LUCKY_BAG_RECORD_LABEL1";
        return create<HTMLLabel>(HTMLLabelParams{
            .text = formatText(_LANG(key), escapeMarkup(record.nickname), escapeMarkup(record.goodsName)),
            .fontSize = RECORD_FONT_SIZE,
            .textWidth = RECORD_WIDTH});
    }

    void handleGetInfo() {
        showBags();
        rebuild();
    }

    // Starts from an empty list each time, so it can be called again without doubling rows.
    void rebuild() {
        auto& list = child<ListView>("listRecord");
        list.removeAllItems();
        const auto& info = bags_.getInfo();
        for (const auto& entry : shownType() == Type::SYS ? info.sysRecords : info.selfRecords)
            list.addChild(rowOf(entry));
        showWhetherEmpty();
    }

    /// Everybody's list holds only the lucky records, so an opening that drew none leaves it empty.
    void showWhetherEmpty() {
        // The text depends on the tab as well as the list, so it is set again on each call, even
        // when the label stays hidden.
        auto& empty = child<Text>("txtEmpty");
        empty.setText(_LANG(shownType() == Type::SYS ? "LUCKY_BAG_LUCKY_NONE" : "DRAW_RECORDS_NONE"));
        empty.setVisible(child<ListView>("listRecord").items().empty());
    }

    // Records of the hidden tab add no rows, since switching to it rebuilds the list from the
    // model. The bag count is refreshed for either type.
    void handleUpdateRecords(const LuckyBagModel::NewRecords& added) {
        if (added.type == shownType()) {
            putRowsOnTop(child<ListView>("listRecord"), added, LuckyBagModel::RECORDS_KEPT, &LuckyBagView::rowOf);
            showWhetherEmpty();
        }
        showBags();
    }

    void handleTouchOpen(const Opening& opening) {
        // Noted before the checks, so a tap that a gate or a lack of cards turns away counts as a
        // step too.
        record(opening.step);
        // The phone and address gates apply only while getBindStatus is true; otherwise the
        // opening goes straight to the check of bags and cards.
        if (LoginModel::getBindStatus()) {
            if (!DrawGates::passPhone("LUCKY_BAG_TITLE", "LUCKY_BAG_BIND_PHONE", "normalBind")) return;
            if (!DrawGates::passAddress("EXCHANGE_TITLE")) return;
        }
        // Bags held pay first, so a player with enough of them needs no cards; the server has the last word.
        const bool bagsSuffice = bags_.getBagNum() >= opening.count;
        // Bags and cards are not added up here. Ten bags with no cards pass for TEN, while 4 bags
        // still call for the full 100 cards. For ONE, a single bag is enough.
        if (!bagsSuffice && modelOf<RoleCtrl>().getTreasure() < opening.cardsNeeded) {
            return viewManager->showTip(_LANG("FUND_JOIN_NOT_ENOUGH"));
        }
        ctrl_->open(opening.count);
    }

    void handleTouchClose() {
        // The step has to be noted before the view closes, because onExit is where the noted steps
        // are passed on.
        record(Step::CLOSE);
        close();
    }

    const std::shared_ptr<LuckyBagCtrl> ctrl_ = controller<LuckyBagCtrl>();
    // Initialised from ctrl_, which must therefore stay declared above it.
    LuckyBagModel& bags_ = ctrl_->getModel();
    const std::shared_ptr<BuriedCtrl> steps_ = makeController<BuriedCtrl>(BuriedConst::idList::LUCKY_BAG);
    std::optional<TabPair> tabs_;
};

const ViewRegistration<LuckyBagView> registration{LUCKY_BAG};

}  // namespace
}  // namespace reef
