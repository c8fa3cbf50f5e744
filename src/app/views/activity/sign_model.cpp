/*
 * Copies the run of type_ into days_ when the tab is created and draws the seven cells from that
 * copy. A tap or claimAll only sends a request through ActivityCtrl; a cell changes when a model
 * event comes back. The three handlers drop events of another type. onStateChange and onClaimed
 * write the new status and redraw through drawDay, while onTimeChange rewrites only the countdown
 * text.
 */
#include "app/views/activity/sign_model.h"

#include <cstdint>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/controllers/activity_ctrl.h"
#include "app/controllers/login_ctrl.h"
#include "app/models/catalogues.h"
#include "app/utils/display_text.h"
#include "app/utils/lang.h"
#include "app/utils/table.h"
#include "app/views/view_manager.h"
#include "engine/actions/actions.h"
#include "engine/time/device_clock.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"

namespace reef {
namespace {

using ActivityConst::QbStatus;
using SignDay = msg::misc::SignDay;

constexpr int DAYS = 7;
constexpr double CLAIM_STEP_SECONDS = 1.5;
constexpr float GLOW_SECONDS = 4;
// The tag under which drawDay stops the old turn before it may start a new one; without it each
// redraw would add another rotation to the glow.
constexpr int GLOW_ACTION = 1;
constexpr float SMALL_ICON = 0.5f;

/// "Day 1" to "Day 7", the same names as the daily sign-in's.
std::string dayName(int day) {
    return _LANG(fmt::format("DAILY_SIGN_NAME_{}", day));
}

}  // namespace

SignModel::SignModel(int type)
    : ViewBase(LAYOUT_NAME), ctrl_(controller<ActivityCtrl>()), activities_(ctrl_->getModel()), type_(type) {}

void SignModel::onCreate() {
    // Without a run of this type days_ stays empty: the cells are drawn as claimed and claimAll
    // has nothing to send.
    if (auto copy = activities_.getMiscSignInfoByType(type_)) {
        child<Text>("txt").setText(copy->help);
        for (const SignDay& day : copy->award_list) days_[day.day] = day;
    }
    setModel(activities_);
    addModelEvent(ActivityModel::EVENT_MISC_GIFT_CHANGE_STATE, &SignModel::onStateChange);
    addModelEvent(ActivityModel::EVENT_MISC_TIME_CHANGE, &SignModel::onTimeChange);
    addModelEvent(ActivityModel::EVENT_GET_ONLINE_AWARD_INFO, &SignModel::onClaimed);
    for (int day = 1; day <= DAYS; ++day) {
        Widget& cell = this->cell(day);
        cell.child<Text>("day_txt").setText(dayName(day));
        // The status is not checked here, so a tap on a cooling day is sent too; only drawDay's
        // HAS_GET case turns a cell's touch off.
        cell.onTap([this, day] { ctrl_->getMiscOnlineAward({type_, day}); });
        if (const auto found = days_.find(day); found != days_.end()) fillAward(cell, found->second.award_info);
        drawDay(day);
    }
    child<Button>("btn_confirm").onTap([this] { claimAll(); });
}

Widget& SignModel::cell(int day) {
    return child<Widget>("item_layout_" + std::to_string(day));
}

// Sets the fallback first, a hidden picture and award.desc, so that either early return leaves it
// standing. A nonzero currencyId decides the branch, and goodsId is then not looked at.
void SignModel::fillAward(Widget& cell, const msg::misc::SignAward& award) {
    auto& picture = cell.child<ImageView>("gold_img");
    auto& text = cell.child<Text>("gold_txt");
    picture.setVisible(false);
    text.setText(award.desc);
    if (award.currencyId != 0) {
        const CurrencyRow* currency = _CONFIG<CurrencyRow>().find(award.currencyId);
        if (currency == nullptr) return;
        picture.setVisible(true);
        picture.setImage(iconFile(currency->iconBig));
        picture.setScale(currency->iconBig == "prize_icon" ? 1 : SMALL_ICON);
        // For a currency the server's words win and the catalogue's fill in when they are empty;
        // for goods, below, the catalogue name and the amount replace them.
        text.setText(award.desc.empty() ? currency->desc : award.desc);
        return;
    }
    const MaterialRow* goods = _CONFIG<MaterialRow>().find(award.goodsId);
    if (goods == nullptr) return;
    picture.setVisible(true);
    picture.setImage(iconFile(goods->iconBig));
    picture.setScale(SMALL_ICON);
    text.setText(amountOf(award.amount, goods->name));
}

int SignModel::statusOf(int day) const {
    const auto found = days_.find(day);
    return found != days_.end() ? found->second.status : QbStatus::HAS_GET;
}

// Puts the cell into its cooling look first, with time box and tip shown and shade and glow off,
// and lets each case take away what it does not need. The reset matters because the same cell is
// drawn again whenever its status changes.
void SignModel::drawDay(int day) {
    Widget& cell = this->cell(day);
    auto& timeBox = cell.child("txt_time_bg");
    auto& tip = cell.child<Text>("tip_txt");
    auto& glow = cell.child("light_img");
    timeBox.setVisible(true);
    tip.setVisible(true);
    cell.child("black").setVisible(false);
    glow.setVisible(false);
    glow.stopActions(GLOW_ACTION);
    switch (statusOf(day)) {
        case QbStatus::HAS_GET:
            cell.setTouchEnabled(false);
            tip.setText("");
            tip.setVisible(false);
            timeBox.setVisible(false);
            cell.child("black").setVisible(true);
            break;
        case QbStatus::CAN_GET:
            tip.setText("");
            tip.setVisible(false);
            timeBox.setVisible(false);
            glow.setVisible(true);
            glow.runAction(act::repeatForever(act::rotateBy(GLOW_SECONDS, -360)), GLOW_ACTION);
            break;
        case QbStatus::IS_COOL: {
            // getServerTime is used as an offset to take from the device clock. With the device at
            // 1000 and an offset of 40, now is 960, and a timestamp of 1020 shows 60 seconds left.
            // Without a timestamp the difference is 0.
            const std::int64_t now = deviceClock().seconds() - modelOf<LoginCtrl>().getServerTime();
            // The entry exists here, since statusOf answers HAS_GET for a day that days_ lacks.
            const auto& day_ = days_.at(day);
            tip.setText(formatLeftTime(static_cast<double>(day_.timestamp.value_or(now) - now)));
            break;
        }
        default: break;
    }
}

void SignModel::onStateChange(const RedeemSigns::MiscDayState& change) {
    if (change.type != type_) return;
    days_[change.day].day = change.day;
    days_[change.day].status = change.status;
    drawDay(change.day);
}

void SignModel::onTimeChange(const RedeemSigns::MiscCountdown& countdown) {
    // The range is checked before cell() because the cell is looked up by a name built from the
    // day, and the layout is used for 1 to 7 only.
    if (countdown.type != type_ || countdown.day < 1 || countdown.day > DAYS) return;
    cell(countdown.day).child<Text>("tip_txt").setText(formatLeftTime(static_cast<double>(countdown.leftTime)));
}

void SignModel::onClaimed(const RedeemSigns::MiscClaim& claim) {
    if (claim.param.type != type_) return;
    const int day = claim.param.day;
    if (day < 1 || day > DAYS) return;
    // The subscript may just have created the entry, so its day number is written along with the
    // status.
    days_[day].day = day;
    days_[day].status = QbStatus::HAS_GET;
    drawDay(day);
    const msg::misc::SignAward& paid = claim.data.awardInfo;
    AwardItem shown{.name = paid.desc};
    // A currency is shown by id and words alone; only goods carry an amount into the award box.
    if (paid.currencyId != 0) {
        shown.currencyId = paid.currencyId;
    } else {
        shown.goodsId = paid.goodsId;
        shown.amount = paid.amount;
    }
    viewManager->showAwards({.awards = {shown}});
}

void SignModel::claimAll() {
    // Each timer removes its own entry when it fires, so this blocks a second run until the last
    // claim of the first has been sent.
    if (!pending_.empty()) return;
    std::vector<int> claimable;
    // The search ends at the first day the run lacks: with days 1, 2 and 4, only 1 and 2 are
    // looked at.
    for (int day = 1; day <= DAYS && days_.contains(day); ++day) {
        if (days_.at(day).status == QbStatus::CAN_GET) claimable.push_back(day);
    }
    if (claimable.empty()) return viewManager->showTip(_LANG("SIGN_NOTHING_TO_CLAIM"));
    for (std::size_t k = 0; k < claimable.size(); ++k) {
        const int day = claimable[k];
        // The delay follows the place in the list, not the day: days 2, 5 and 6 are claimed after
        // 0, 1.5 and 3 seconds.
        pending_[day] = after(static_cast<double>(k) * CLAIM_STEP_SECONDS, [this, day] {
            // Takes away the award box of the claim before, so that the next one does not open on
            // top of it.
            viewManager->close(AWARD_VIEW);
            pending_.erase(day);
            ctrl_->getMiscOnlineAward({type_, day});
        });
    }
}

}  // namespace reef
