/*
 * Lays out the week's sign-in page once and repaints it from the stored sign record when the model
 * reports one. onCreate fills the day cells and copies the boxes with nothing claimable on show,
 * then requests the record; redraw reads it from the model and picks the buttons, masks and
 * lights. Taps send a claim through the controller and change no sign state here, so the picture
 * moves on with the next event. Days and boxes count from 1, while the vectors behind them start
 * at 0.
 */
#include "app/controllers/activity_ctrl.h"
#include "app/models/activity/activity_tables.h"
#include "app/models/catalogues.h"
#include "app/utils/lang.h"
#include "app/utils/table.h"
#include "app/views/activity/activity_page.h"
#include "app/views/view_manager.h"
#include "engine/actions/actions.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/text.h"

namespace reef {
namespace {

using ActivityConst::DaySignState;
using ActivityConst::WeekSignState;

constexpr int WEEK_DAYS = 7;
// The span along which the boxes stand, scaled by day: day 3 lands at 3 / 7 * 470, about 201, and
// day 7 at the full 470.
constexpr float BAR_LENGTH = 470;
constexpr float BOX_HEIGHT = 15;
/// One full turn of the light behind a box.
constexpr float GLOW_SECONDS = 4;
constexpr Size MEND_ALERT_SIZE{300, 200};

/// The weekly sign-in: a cell for each day, signed on the day or made up later, and boxes for 3, 5 and 7 days signed.
/// What the server has not sent is not offered: such a day has no button, such a box stays closed.
class ActivityDaySign : public ActivityPage {
public:
    static constexpr std::string_view LAYOUT_NAME = "day_sign_view";

    explicit ActivityDaySign(const ActivityRow& /*row*/) : ActivityPage(LAYOUT_NAME) {}

private:
    // The listener is added before the request at the end, so the answer finds redraw in place.
    // Until then the cells show their texts and icons without any sign state.
    void onCreate() override {
        fitToLayout();
        setModel(activities_);
        addModelEvent(ActivityModel::EVENT_GET_SIGN_INFO, &ActivityDaySign::redraw);
        // Stands in for the goods name when an award's id has no material row.
        const std::string gold = _CONFIG<MaterialRow>().at(GoodsId::GOLD).name;
        for (const DailySignRow& row : _CONFIG<DailySignRow>()) {
            Widget* cell = dayCell(row.day);
            // A table row whose day has no panel in the layout is passed over, and redraw does the
            // same.
            if (cell == nullptr) continue;
            cell->child<Text>("txtDay").setText(row.name);
            const MaterialRow* goods = _CONFIG<MaterialRow>().find(row.award.goodsId);
            cell->child<Text>("txtName").setText(amountOf(row.award.amount.value_or(0), goods ? goods->name : gold));
            cell->child<ImageView>("imgIcon").setImage(iconFile(row.icon));
            cell->child<Button>("btnSign").setCaption(_LANG("ACTIVITY_DAY_SIGN_LABEL"));
            cell->child<Button>("btnMendSign").setCaption(_LANG("ACTIVITY_DAY_SIGN_MEND_LABEL"));
            for (const char* name : {"imgSelect", "imgMask", "imgGotSign", "btnSign", "btnMendSign"})
                cell->child(name).setVisible(false);
            // The handlers outlive this loop, so they keep the day number by value and hold no
            // reference to the row.
            const int day = row.day;
            cell->child<Button>("btnSign").onTap([this, day] { ctrl_->getSignDayAward(day); });
            // Signing late ends in the same request as signing on the day, with a confirmation put
            // before it.
            cell->child<Button>("btnMendSign").onTap([this, day] { askToMend(day); });
        }
        child<Text>("txtTip").setText(_LANG("ACTIVITY_DAY_SIGN_TIP"));
        makeBoxes();
        ctrl_->getSignInfo();
    }

    Widget* dayCell(int day) { return dynamic_cast<Widget*>(getUIChild("pnlItem" + std::to_string(day))); }

    // Makes one box per table row by copying a template panel, which is itself hidden at the end.
    // The order of boxes_ follows the table, and redraw and touchBox rely on that to match a box
    // with its row and its state.
    void makeBoxes() {
        auto& area = child<Widget>("pnlAwards");
        auto& model = child<Widget>("pnlAwardItem");
        const auto& rows = _CONFIG<CumulateSignRow>().rows();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const CumulateSignRow& row = rows[i];
            Widget& box = area.addCopy(model);
            box.setVisible(true);
            box.setName("pnlAwardItem" + std::to_string(i + 1));
            box.child<ImageView>("imgBoxIcon").setImage("day_sign/" + row.boxClose + ".png");
            box.child<Text>("txtDay").setText(std::to_string(row.day) + _LANG("ACTIVITY_DAY_SIGN_UNIT"));
            box.child<Text>("txtTipAward").setText(row.name);
            box.child("pnlTipAward").setVisible(false);
            Node& light = box.child("imgLight");
            light.setVisible(false);
            light.runAction(act::repeatForever(act::rotateBy(GLOW_SECONDS, -360)));
            box.child("imgBubble").setVisible(i + 1 == rows.size());
            // The cast comes before the division because in whole numbers 3 / 7 would be 0 and the
            // boxes before day 7 would pile up at the left end.
            area.place(box, {.horizontal = {.position = Length{static_cast<float>(row.day) / WEEK_DAYS * BAR_LENGTH}},
                             .vertical = {.position = Length{BOX_HEIGHT}}});
            // The box's place in the table counted from 1, not its day: the box for 5 days, if it
            // is the second row, is number 2. The same number picks the state in weekList and goes
            // out with the claim.
            const int number = static_cast<int>(i) + 1;
            box.child<Widget>("imgBoxIcon").onTap([this, number] { touchBox(number); });
            boxes_.push_back(&box);
        }
        model.setVisible(false);
    }

    void askToMend(int day) {
        viewManager->alert({.type = AlertViewType::CONFIRM,
                            .title = _LANG("TIPS_TXT"),
                            .content = _LANG("ACTIVITY_DAY_SIGN_MEND_TIP"),
                            .size = MEND_ALERT_SIZE,
                            .buttons = {{.handler = guard([this, day] { ctrl_->getSignDayAward(day); })}}});
    }

    // Looks up a state by its number from 1, giving 0 when the list does not reach that far. With
    // two states, number 2 reads index 1 and number 3 yields 0. Number 0 would wrap to a huge
    // index, and the lower bound refuses it as well.
    static int entry(const std::vector<int>& states, int number) {
        const auto index = static_cast<std::size_t>(number - 1);
        return number >= 1 && index < states.size() ? states[index] : 0;
    }

    // Sets each state-dependent part both ways, on or off, so it can run again on any later record
    // without clearing first. Without a record it leaves the page as onCreate built it.
    void redraw() {
        const auto& sign = activities_.getSignInfo();
        if (!sign) return;
        for (int day = 1; day <= WEEK_DAYS; ++day) {
            Widget* cell = dayCell(day);
            if (cell == nullptr) continue;
            const int state = entry(sign->dayList, day);
            cell->child("btnSign").setVisible(state == DaySignState::SIGN);
            cell->child("btnMendSign").setVisible(state == DaySignState::MEND_SIGN);
            cell->child("imgGotSign").setVisible(state == DaySignState::SIGNED);
            cell->child("imgMask").setVisible(state == DaySignState::SIGNED);
            cell->child("imgSelect").setVisible(day == sign->curIndex);
        }
        // Uses the same fraction of the week as the box positions: 3 days joined gives about 42.9
        // percent, and the box for day 3 stands at 3 / 7 of its span.
        child<ProgressBar>("barAward").setPercent(static_cast<float>(sign->weekJoinNum) / WEEK_DAYS * 100);
        const auto& rows = _CONFIG<CumulateSignRow>().rows();
        for (std::size_t i = 0; i < boxes_.size() && i < rows.size(); ++i) {
            Widget& box = *boxes_[i];
            // Drawn whole from the state, so that a new week's record closes the boxes again.
            const int state = entry(sign->weekList, static_cast<int>(i) + 1);
            const bool got = state == WeekSignState::GOT;
            box.child("imgLight").setVisible(state == WeekSignState::GET);
            box.child<ImageView>("imgBoxIcon")
                .setImage("day_sign/" + (got ? rows[i].boxOpen : rows[i].boxClose) + ".png");
            // An opened box takes no more touches; a new record in another state turns them on
            // again.
            box.child<Widget>("imgBoxIcon").setTouchEnabled(!got);
        }
    }

    // Closes the tips of the other boxes first, so that two are not open together. Then the state
    // decides: a claimable box sends its claim, an opened one does nothing, and any other,
    // including one without a record, toggles its tip.
    void touchBox(int number) {
        for (std::size_t i = 0; i < boxes_.size(); ++i) {
            if (static_cast<int>(i) + 1 != number) boxes_[i]->child("pnlTipAward").setVisible(false);
        }
        const auto& sign = activities_.getSignInfo();
        const int state = sign ? entry(sign->weekList, number) : 0;
        if (state == WeekSignState::GET) return ctrl_->getSignWeekAward(number);
        if (state == WeekSignState::GOT) return;
        // The number comes from makeBoxes, which hands out 1 up to the number of boxes, so the
        // index stays in range.
        Node& tip = boxes_[static_cast<std::size_t>(number - 1)]->child("pnlTipAward");
        tip.setVisible(!tip.isVisible());
    }

    // Must be declared before activities_, whose initialiser reads it: members are initialised in
    // the order of their declaration.
    const std::shared_ptr<ActivityCtrl> ctrl_ = controller<ActivityCtrl>();
    ActivityModel& activities_ = ctrl_->getModel();
    std::vector<Widget*> boxes_;
};

// Constructed during static initialisation, which puts the page into the activity centre's folder
// under this name.
const PageRegistration<ActivityDaySign, ActivityRow> page{"activity_day_sign"};

}  // namespace
}  // namespace reef
