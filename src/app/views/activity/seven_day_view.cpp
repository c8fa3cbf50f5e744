/*
 * Draws the state held by SevenDayModel and sends the claims through its controller. New info runs
 * refresh(), which returns to the current day and restarts the countdown; a successful claim
 * redraws only the state and the dots. selected_ ties the parts together: refresh() and
 * chooseDay() set it, showState() reads that day's entry, and the claims pass it on. A one-second
 * timer runs the countdown and at its end has the model time out the recharge awards.
 */
#include <memory>
#include <optional>

#include "app/controllers/buried_ctrl.h"
#include "app/controllers/seven_day_ctrl.h"
#include "app/models/catalogues.h"
#include "app/models/seven_day/login_award_row.h"
#include "app/utils/display_text.h"
#include "app/utils/lang.h"
#include "app/utils/table.h"
#include "app/views/common_view/html_label.h"
#include "app/views/view_manager.h"
#include "app/views/view_registry.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"

namespace reef {
namespace {

using Step = BuriedConst::sevenDayIdList;
using Login = SevenDayModel::LoginAwardState;
using Charge = SevenDayModel::ChargeAwardState;

/// The seven-day calendar: a button for each day, and the two awards of the chosen day with their claim buttons. The
/// day that the claims act on is one that has begun: a later day can be looked at, but not chosen.
class SevenDayView : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "seven_login_view";

    SevenDayView() : ViewBase(LAYOUT_NAME) {}

private:
    void onCreate() override {
        updateLayoutSize();
        enableMask(true);
        setModel(ctrl_->getModel());
        record(Step::CLICK_ICON);
        addModelEvent(SevenDayModel::EVENT_GET_INFO, &SevenDayView::refresh);
        addModelEvent(SevenDayModel::EVENT_GET_AWARD_SUC, [this] {
            showState();
            showDots();
        });
        for (const LoginAwardRow& row : _CONFIG<LoginAwardRow>()) {
            Button& button = dayButton(row.id);
            button.child<Text>("txtBtn").setText(row.day);
            button.child("imgSelect").setVisible(false);
            button.child("imgRedPoint").setVisible(false);
            button.onTap([this, day = row.id] { chooseDay(day); });
        }
        child<Button>("btnGet1").onTap([this] { claimLoginAward(); });
        child<Button>("btnGet2").onTap([this] { claimChargeAward(); });
        child<Button>("btnClose").onTap([this] {
            record(Step::CLOSE);
            close();
        });
        // selected_ is still 0 here, so this hides the claim buttons and their captions until info
        // arrives.
        showState();
        every(1, [this] { tick(); });
        // Asked for last, when the handlers and the day buttons are ready for the answer.
        ctrl_->getInfo();
    }

    void onExit() override {
        steps_->behaviorRecord();
        ViewBase::onExit();
    }

    void refresh() {
        const int today = model().getCurDay();
        // The current day can lie outside the calendar: day 9 selects 7, and 0 selects 1. The
        // functions below need a day that has a button and a table row.
        selected_ = std::clamp(today, 1, SevenDayModel::DAYS);
        selectFrame(selected_);
        showAwards(selected_);
        showState();
        showDots();
        // The view counts down on its own copy from here; each new info sets it afresh.
        countdown_ = model().getLeftSec();
        child<Text>("txtLeftTime").setText(formatLeftTime(*countdown_));
    }

    void chooseDay(int day) {
        selectFrame(day);
        // On day 3, a tap on day 5 moves the frame and shows that day's login award with its
        // button off, but selected_ keeps its value, so no claim can be sent for day 5.
        if (day > model().getCurDay()) {
            showLoginAward(row(day));
            setButton(child<Button>("btnGet1"), "CAN_NOT_GET", false);
            return;
        }
        selected_ = day;
        showAwards(day);
        showState();
    }

    void claimLoginAward() {
        if (selectedEntry() == nullptr) return;
        // The steps of the days follow one another: day 1 records DAY_START_INDEX itself, day 3
        // records DAY_START_INDEX + 2.
        record(Step::DAY_START_INDEX + selected_ - 1);
        ctrl_->getLoginAward(selected_);
    }

    void claimChargeAward() {
        const auto* entry = selectedEntry();
        if (entry == nullptr) return;
        record(Step::TO_RECHARGE);
        // One button serves two cases: while the recharge is still short it leads to the shop,
        // otherwise it claims the award. In the other states showState() has turned it off.
        if (entry->chargeAward != Charge::CAN_NOT) return ctrl_->getChargeAward(selected_);
        close();
        viewManager->showView(SHOP_VIEW);
    }

    void tick() {
        // Empty until the first info, so the timer may run from the start without ending a
        // countdown that never began.
        if (!countdown_) return;
        // Zero is still shown and leaves -1 behind; the tick after that takes the branch below.
        if (*countdown_ >= 0) {
            child<Text>("txtLeftTime").setText(formatLeftTime(*countdown_));
            --*countdown_;
            return;
        }
        // The model is changed first, because showState() and showDots() read the new state from
        // it.
        model().setRechargeAwardTimeOut();
        showState();
        showDots();
    }

    void selectFrame(int day) {
        // Goes through all the days, so the old frame is cleared without remembering where it was.
        for (int other = 1; other <= SevenDayModel::DAYS; ++other)
            dayButton(other).child("imgSelect").setVisible(other == day);
    }

    void showAwards(int day) {
        const LoginAwardRow& award = row(day);
        showLoginAward(award);
        Node& charge = child("pnlGoods2");
        charge.child<Text>("txtName").setText(award.rechargeAwardName);
        charge.child<ImageView>("imgIcon").setImage(iconFile(award.rechargeAwardIcon));
        child<HTMLLabel>("txtRechargeAward")
            .setString(formatText(_LANG("SEVEN_DAY_RECHARGE_AWARD_LABEL"), countOf(award.recharge)));
    }

    void showLoginAward(const LoginAwardRow& award) {
        Node& login = child("pnlGoods1");
        login.child<Text>("txtName").setText(award.loginAwardName);
        login.child<ImageView>("imgIcon").setImage(iconFile(award.loginAwardIcon));
    }

    /// Without an entry for the chosen day, as before the first info, the day has no state and nothing to claim. Nor
    /// has it a threshold or an amount paid: their captions would read "Recharge  yuan today" and "Paid today:".
    void showState() {
        const auto* entry = selectedEntry();
        for (const char* name : {"txtRechargeAward", "txtRechargeTitle", "txtRecharge", "btnGet1", "btnGet2",
                                 "txtLeftTimeTitle", "txtLeftTime"})
            child(name).setVisible(entry != nullptr);
        if (entry == nullptr) return;
        child<Text>("txtRecharge").setText(countOf(entry->chargeMoney) + _LANG("SEVEN_DAY_RECHARGE_UNIT"));
        // Any login state other than GET reads as already received and turns the button off.
        const bool canClaim = entry->loginAward == Login::GET;
        setButton(child<Button>("btnGet1"), canClaim ? "SEVEN_DAY_GET_LABEL" : "SEVEN_DAY_GOT_LABEL", canClaim);
        // CAN_NOT keeps the button active, since a tap then opens the shop.
        setButton(child<Button>("btnGet2"), chargeLabel(entry->chargeAward),
                  entry->chargeAward == Charge::CAN_NOT || entry->chargeAward == Charge::GET);
        // The countdown belongs to the current day only. When that day is past 7, selected_ stays
        // at 7, the two differ and the countdown is hidden.
        const bool isToday = selected_ == model().getCurDay();
        child("txtLeftTimeTitle").setVisible(isToday);
        child("txtLeftTime").setVisible(isToday);
    }

    void showDots() {
        for (int day = 1; day <= SevenDayModel::DAYS; ++day) {
            const auto* entry = model().getDayInfo(day);
            // Either award is enough for a dot, on past days too. A day without an entry gets
            // none, which also clears an old dot.
            const bool isClaimable =
                entry != nullptr && (entry->loginAward == Login::GET || entry->chargeAward == Charge::GET);
            dayButton(day).child("imgRedPoint").setVisible(isClaimable);
        }
    }

    static const char* chargeLabel(int state) {
        switch (state) {
            case Charge::CAN_NOT: return "SEVEN_DAY_CHARGE_LABEL";
            case Charge::GET: return "SEVEN_DAY_GET_LABEL";
            case Charge::GOT: return "SEVEN_DAY_GOT_LABEL";
            // Every state not named above, the timed-out one included, gets this label.
            default: return "SEVEN_DAY_TIME_OUT_LABEL";
        }
    }

    // Look and touch are set together, so a button that looks off cannot be tapped.
    static void setButton(Button& button, std::string_view labelKey, bool active) {
        button.child<Text>("txtBtn").setText(_LANG(labelKey));
        button.setBright(active);
        button.setTouchEnabled(active);
    }

    // The unset day 0 is answered here with null and is never looked up in the model.
    const SevenDayModel::Day* selectedEntry() const { return selected_ > 0 ? model().getDayInfo(selected_) : nullptr; }
    static const LoginAwardRow& row(int day) { return _CONFIG<LoginAwardRow>().at(day); }
    Button& dayButton(int day) { return child("pnlDays").child<Button>("btn" + std::to_string(day)); }
    SevenDayModel& model() const { return ctrl_->getModel(); }
    void record(int step) const { steps_->getModel().setDataByIdAndVal(step); }

    const std::shared_ptr<SevenDayCtrl> ctrl_ = controller<SevenDayCtrl>();
    const std::shared_ptr<BuriedCtrl> steps_ = makeController<BuriedCtrl>(BuriedConst::idList::SEVEN_DAY);
    /// 0 until the first refresh.
    int selected_ = 0;
    std::optional<int> countdown_;
};

const ViewRegistration<SevenDayView> registration{SEVEN_LOGIN};

}  // namespace
}  // namespace reef
