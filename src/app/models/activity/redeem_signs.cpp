/*
 * Keeps a list of award runs, told apart by their type, and moves their days from cooling to
 * claimable to claimed. A server reply replaces the whole list, a claim marks one day, and the
 * ticker advances every run separately through `countDown`. The events for a day carry its type
 * and number, so a listener can pick out its own run. The dots are computed afresh from the list
 * after a claim or an opening.
 */
#include "app/models/activity/redeem_signs.h"

#include <algorithm>

#include "app/controllers/role_ctrl.h"
#include "app/models/activity/activity_model.h"
#include "engine/base/numbers.h"

namespace reef {

using ActivityConst::QbStatus;
using msg::misc::SignDay;

void RedeemSigns::setMiscSignInfo(const msg::misc::SignActivities& reply) {
    activities_ = reply.infoList;
    model_.dispatchEvent(EVENT_GET_MISC_SIGN_INFO);
}

// Hands out a copy, so changes made to it do not reach the stored run.
std::optional<RedeemSigns::SignActivity> RedeemSigns::getMiscSignInfoByType(int type) const {
    const auto activity = std::ranges::find(activities_, type, &SignActivity::type);
    return activity != activities_.end() ? std::optional(*activity) : std::nullopt;
}

void RedeemSigns::getMiscOnlineAward(const MiscClaim& claim) {
    const auto activity = std::ranges::find(activities_, claim.param.type, &SignActivity::type);
    if (activity != activities_.end()) {
        const auto day = std::ranges::find(activity->award_list, claim.param.day, &SignDay::day);
        if (day != activity->award_list.end()) day->status = QbStatus::HAS_GET;
    }
    // Sent even if the run or the day was not found, so the payout still reaches the listeners.
    model_.dispatchEvent(EVENT_GET_ONLINE_AWARD_INFO, claim);
    checkMiscRedPoint();
}

void RedeemSigns::updateMiscTime() {
    bool anyOpened = false;
    // `|=` calls `countDown` for every run; a short-circuiting `||` would skip the runs after the
    // first that opened.
    for (SignActivity& activity : activities_) anyOpened |= countDown(activity);
    if (anyOpened) checkMiscRedPoint();
}

bool RedeemSigns::countDown(SignActivity& activity) {
    // Cooling days without a timestamp are passed over, which is also what allows the dereference
    // below.
    const auto isCooling = [](const SignDay& day) { return day.status == QbStatus::IS_COOL && day.timestamp; };
    const auto day = std::ranges::find_if(activity.award_list, isCooling);
    if (day == activity.award_list.end()) return false;

    const std::int64_t left = saturatingSubtract(*day->timestamp, model_.serverSeconds());
    // With a timestamp of 1000 and a server time of 1003, `left` is -3: the day turns claimable,
    // the state event goes out, and the countdown event follows with -3. Only this day changes;
    // the next cooling one is looked up on the next tick.
    if (left <= 0) {
        day->status = QbStatus::CAN_GET;
        model_.dispatchEvent(EVENT_MISC_GIFT_CHANGE_STATE, {activity.type, day->day, day->status});
    }
    model_.dispatchEvent(EVENT_MISC_TIME_CHANGE, {activity.type, day->day, left});
    return left <= 0;
}

void RedeemSigns::checkMiscRedPoint() const {
    if (activities_.empty()) return;
    RedPoint::ByType dots;
    // Runs with nothing to claim are sent as false, not left out.
    for (const SignActivity& activity : activities_)
        dots[activity.type] = std::ranges::count(activity.award_list, QbStatus::CAN_GET, &SignDay::status) > 0;
    modelOf<RoleCtrl>().pushRedPoint({"Activity_Misc", std::move(dots)});
}

}  // namespace reef
