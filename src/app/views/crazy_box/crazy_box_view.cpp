/*
 * Runs a board of boxes from the open display of prizes through the shuffle to opening them by
 * tap. The controller's getInfo leads to an event on which drawBoxes redraws the whole board; a
 * tap calls openBox, and onOpened then shows the prize in that box. Once every box of the cycle is
 * open, getInfo is called again to load what follows. The flag started_ decides whether the main
 * button shuffles or leads to the shop.
 */
#include "app/controllers/crazy_box_ctrl.h"
#include "app/controllers/role_ctrl.h"
#include "app/models/activity/activity_const.h"
#include "app/models/catalogues.h"
#include "app/utils/lang.h"
#include "app/utils/res_path.h"
#include "app/utils/table.h"
#include "app/views/common_view/activity_dates.h"
#include "app/views/common_view/html_label.h"
#include "app/views/common_view/rule_params.h"
#include "app/views/view_manager.h"
#include "app/views/view_registry.h"
#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"

namespace reef {
namespace {

constexpr int BOXES = CrazyBoxModel::BOXES_PER_CYCLE;
constexpr const char* CLOSED_BOX = "crazy_box/box.png";
constexpr const char* OPEN_BOX = "crazy_box/box_open.png";
// The pictures gather for 0.1 s, wait 0.5 - 0.1 = 0.4 s and take 0.1 s to return, 0.6 s in all.
constexpr float GATHER_SECONDS = 0.1f, SPREAD_AT = 0.5f;
constexpr float LIGHT_SECONDS = 3, LIGHT_TURN = 720;
constexpr float RECHARGE_FONT_SIZE = 20;

void play(std::string_view sound) {
    audio().playEffect(ResPath::getSound(sound));
}

/// The crazy box: the twelve prizes of the cycle face up until the player starts; then shuffled into closed boxes,
/// which recharging opens one at a time.
class CrazyBoxView : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "crazy_box_view";

    CrazyBoxView() : ViewBase(LAYOUT_NAME) {}

private:
    void onCreate() override {
        updateLayoutSize();
        enableMask(true);
        child("btnArward").child<Text>("txtName").setText(_LANG("CRAZY_AWARD_LIST"));
        child("btnLottery").child<Text>("txtName").setText(_LANG("CRAZY_STARD_LOTTERY"));
        child<Text>("txtText_1").setText(_LANG("CRAZY_TIME"));
        child<Text>("txtText_2").setText(_LANG("CRAZY_LEFT_TIMES"));
        child<Text>("txtTime").setText(activityDates(ActivityConst::ActivityIds::CRAZY_BOX, "ACTIVITY_END"));
        recharge_ = &child("pnlTimes")
                         .add<HTMLLabel>(HTMLLabelParams{.fontSize = RECHARGE_FONT_SIZE,
                                                         .textWidth = child("pnlTimes").size().width,
                                                         .align = HAlign::center});
        recharge_->setPosition(child("pnlTimes").size().width / 2, child("pnlTimes").size().height / 2);
        for (int pos = 1; pos <= BOXES; ++pos) {
            Widget& box = boxAt(pos);
            box.onTap([this, pos] { tapBox(pos); });
            // A box takes taps only once drawBoxes has found it closed in a started cycle, or the
            // shuffle has ended.
            box.setTouchEnabled(false);
        }
        child<Button>("btnArward").onTap([] { viewManager->showView(CRAZY_BOX_REWARD); });
        child<Button>("btnRule").onTap([] { viewManager->showView(RULE_VIEW, RuleParams::of("crazy_1")); });
        child<Button>("btnClose").onTap([this] { close(); });
        child<Button>("btnLottery").onTap([this] { pressMain(); });
        setModel(boxes_);
        // Both events are bound before getInfo is called, so that no answer can come before there
        // is a listener.
        addModelEvent(CrazyBoxModel::EVENT_GET_INFO, &CrazyBoxView::drawBoxes);
        addModelEvent(CrazyBoxModel::EVENT_OPEN_SUC, &CrazyBoxView::onOpened);
        ctrl_->getInfo();
    }

    Widget& boxAt(int pos) { return child<Widget>("pnlItem_" + std::to_string(pos)); }

    // Positions count from 1 and rows from 0, so position 1 is rows[0]. Gives null for a position
    // that has no row.
    const CrazyRow* rowAt(int pos) const {
        const auto& rows = boxes_.getConf();
        return pos >= 1 && pos <= std::ssize(rows) ? rows[static_cast<std::size_t>(pos) - 1] : nullptr;
    }

    // A null prize hides the icon and the name, which is how a closed box looks.
    static void showPrize(Node& box, const CrazyRow* prize) {
        box.child("imgIcon").setVisible(prize != nullptr);
        box.child("txtName").setVisible(prize != nullptr);
        if (prize == nullptr) return;
        box.child<ImageView>("imgIcon").setImage(iconFile(prize->icon));
        box.child<Text>("txtName").setText(prize->content);
    }

    void drawBoxes() {
        const auto& opened = boxes_.getOpenBox();
        // Started is derived from the model here: one opened box is enough. The keys are box
        // positions and the values are ids of prize rows.
        started_ = !opened.empty();
        child("btnLottery")
            .child<Text>("txtName")
            .setText(_LANG(started_ ? "FIGHT_ICON_RECHARGE" : "CRAZY_STARD_LOTTERY"));
        for (int pos = 1; pos <= BOXES; ++pos) {
            Widget& box = boxAt(pos);
            box.setTouchEnabled(false);
            const CrazyRow* row = rowAt(pos);
            // A position without a row keeps its layout look and, with touch switched off above,
            // cannot be tapped.
            if (row == nullptr) continue;
            showPrize(box, row);
            box.child("imgLight").setVisible(false);
            const auto found = opened.find(pos);
            const bool isOpen = found != opened.end();
            box.child("imgReceived").setVisible(isOpen);
            if (!started_ || isOpen) {
                box.child<ImageView>("imgBox").setImage(OPEN_BOX);
                // The prize drawn for an opened box replaces the row of the same position shown
                // above, as the two need not match.
                if (isOpen) showPrize(box, _CONFIG<CrazyRow>().find(found->second));
            } else {
                box.child<ImageView>("imgBox").setImage(CLOSED_BOX);
                showPrize(box, nullptr);
                box.setTouchEnabled(true);
            }
        }
        // Read without a check, so drawBoxes relies on the model holding an answer by the time of
        // EVENT_GET_INFO.
        const auto& info = boxes_.getInfo();
        child<Text>("txtNum").setText(std::to_string(info->leftTimes) + " X");
        recharge_->setString(
            info->needRecharge != 0 ? formatText(_LANG("ACTIVITY_LOTTERY_TIMES"), countOf(info->needRecharge)) : "");
    }

    // Before the start the button shuffles the boxes. Afterwards it opens the shop and closes this
    // view.
    void pressMain() {
        if (started_) {
            viewManager->showView(SHOP_VIEW);
            return close();
        }
        // A failed first answer, or a cycle without prizes, leaves nothing to shuffle.
        if (!boxes_.getInfo() || boxes_.getConf().empty()) return;
        // Known to this view alone, as nothing is sent here. A redraw before the first box is
        // opened sets it back to false and shows the prizes again.
        started_ = true;
        shuffle();
    }

    void shuffle() {
        auto& button = child<Button>("btnLottery");
        // Off until the boxes are back, since started_ is already true and a second press would
        // open the shop in the middle of the shuffle.
        button.setTouchEnabled(false);
        button.child<Text>("txtName").setText(_LANG("FIGHT_ICON_RECHARGE"));
        const Size list = child("pnlItemList").size();
        play("shuffle");
        for (int pos = 1; pos <= BOXES; ++pos) {
            Widget& box = boxAt(pos);
            if (rowAt(pos) == nullptr) continue;
            auto& image = box.child<ImageView>("imgBox");
            image.setImage(CLOSED_BOX);
            showPrize(box, nullptr);
            // The picture moves in the coordinates of its own box, so the box's position is taken
            // off the list's centre. In a list 600 wide, the picture of a box at x 100 goes to x
            // 200.
            const Vec2 centre{list.width / 2 - box.position().x, list.height / 2 - box.position().y};
            const Vec2 home{box.size().width / 2, box.size().height / 2};
            // All the sequences last equally long, so the boxes become tappable together. Each one
            // also switches the main button on again, which does no harm when repeated.
            image.runAction(
                act::sequence({act::moveTo(GATHER_SECONDS, centre, ease::in(2)), act::delay(SPREAD_AT - GATHER_SECONDS),
                               act::moveTo(GATHER_SECONDS, home, ease::in(2)), act::call([this, &box] {
                                   box.setTouchEnabled(true);
                                   child<Button>("btnLottery").setTouchEnabled(true);
                               })}));
        }
    }

    void tapBox(int pos) {
        // Kept so that onOpened can find the tapped box.
        current_ = pos;
        // Switched off before the request, so that quick taps cannot ask for the same box twice.
        boxAt(pos).setTouchEnabled(false);
        ctrl_->openBox(pos);
    }

    void onOpened(const CrazyBoxModel::Opening& opening) {
        const CrazyRow* prize = _CONFIG<CrazyRow>().find(opening.id);
        // A prize that is a gun is added to the role model here; a gunId of 0 means that the prize
        // holds none.
        if (prize != nullptr && prize->award.gunId != 0) modelOf<RoleCtrl>().addGun(prize->award.gunId);
        child<Text>("txtNum").setText(std::to_string(boxes_.getInfo()->leftTimes));
        // The last tapped box comes first. The position in the answer serves only when no box has
        // been tapped in this view, while current_ is still 0.
        Widget& box = boxAt(current_ != 0 ? current_ : opening.pos);
        showPrize(box, prize);
        box.child<ImageView>("imgBox").setImage(OPEN_BOX);
        box.child("imgReceived").setVisible(true);
        Node& light = box.child("imgLight");
        light.setVisible(true);
        light.setRotation(0);
        // 720 degrees in 3 seconds are two full turns, after which the light hides itself.
        light.runAction(act::sequence({act::rotateBy(LIGHT_SECONDS, LIGHT_TURN), act::hide()}));
        play("treasure_case");

        const bool cycleDone = boxes_.getOpenBox().size() == BOXES;
        // The pop-up that receives this callback may outlast the view, so the call that uses this
        // is wrapped in guard.
        auto nextCycle = guard([this] { ctrl_->getInfo(); });
        if (prize == nullptr) {
            // An id without a row has no reward to show, so there is no pop-up to wait for and the
            // next cycle is asked for at once.
            if (cycleDone) nextCycle();
            return;
        }
        AwardParams award{.awards = {{.icon = prize->icon, .name = prize->content}}};
        // Left to the pop-up, so that the board is not redrawn under the reward for the last box.
        if (cycleDone) award.callback = nextCycle;
        viewManager->showAwards(std::move(award));
    }

    // Must be declared before boxes_, which is initialised from it. Holding the shared pointer
    // also keeps the controller alive as long as the view uses its model.
    const std::shared_ptr<CrazyBoxCtrl> ctrl_ = controller<CrazyBoxCtrl>();
    CrazyBoxModel& boxes_ = ctrl_->getModel();
    HTMLLabel* recharge_ = nullptr;
    /// A box of the cycle has been opened, or the player has pressed start.
    bool started_ = false;
    int current_ = 0;
};

const ViewRegistration<CrazyBoxView> registration{CRAZY_BOX_VIEW};

}  // namespace
}  // namespace reef
