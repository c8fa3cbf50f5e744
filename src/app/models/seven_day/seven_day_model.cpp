/*
 * Applies server replies, payments and claims to the local calendar, then works out the red point
 * and the icon from it. The list grows by a day at a time, so its last entry is today. States are
 * changed before the checks run, because the checks read nothing but the list.
 */
#include "app/models/seven_day/seven_day_model.h"

#include <algorithm>

#include "app/controllers/role_ctrl.h"
#include "app/models/numbered.h"
#include "app/models/seven_day/login_award_row.h"
#include "app/utils/table.h"
#include "app/views/view_manager.h"
#include "engine/base/numbers.h"

namespace reef {

void SevenDayModel::setInfo(Info info) {
    info_ = std::move(info);
    dispatchEvent(EVENT_GET_INFO);
    checkRedPoint();
}

const SevenDayModel::Day* SevenDayModel::getDayInfo(int day) const {
    return numbered(info_.list, day);
}

void SevenDayModel::checkRechargeAward(int increment) {
    // A payment before the calendar has arrived is dropped; `back()` needs at least one entry.
    if (info_.list.empty()) return;
    Day& today = info_.list.back();
    today.chargeMoney = saturatingAdd(today.chargeMoney, increment);
    const LoginAwardRow* row = _CONFIG<LoginAwardRow>().find(today.index);
    // Reaching the sum exactly is enough: with 20 paid, a further 10 meets a `recharge` of 30.
    const bool isReached = row != nullptr && today.chargeMoney >= row->recharge;
    // Only CAN_NOT moves on, so a further payment cannot reopen an award that was claimed or has
    // expired.
    if (isReached && today.chargeAward == ChargeAwardState::CAN_NOT) today.chargeAward = ChargeAwardState::GET;
    checkRedPoint();
}

void SevenDayModel::setRechargeAwardTimeOut() {
    // An award that was earned but not claimed expires as well, which may put out the red point.
    if (!info_.list.empty() && info_.list.back().chargeAward != ChargeAwardState::GOT)
        info_.list.back().chargeAward = ChargeAwardState::TIME_OUT;
    checkRedPoint();
    checkIcon();
}

void SevenDayModel::getLoginAwardSuc(int day) {
    if (Day* entry = numbered(info_.list, day)) entry->loginAward = LoginAwardState::GOT;
    const LoginAwardRow* row = _CONFIG<LoginAwardRow>().find(day);
    // Without a table row no award window opens, but the event and both checks still run.
    celebrate(row != nullptr ? &row->loginAward : nullptr);
}

void SevenDayModel::getChargeAwardSuc(int day) {
    if (Day* entry = numbered(info_.list, day)) entry->chargeAward = ChargeAwardState::GOT;
    const LoginAwardRow* row = _CONFIG<LoginAwardRow>().find(day);
    celebrate(row != nullptr ? &row->rechargeAward : nullptr);
}

void SevenDayModel::celebrate(const AwardItem* award) {
    dispatchEvent(EVENT_GET_AWARD_SUC);
    if (award != nullptr) viewManager->showAwards(AwardParams::of(*award));
    checkRedPoint();
    checkIcon();
}

bool SevenDayModel::isGotAllAwards() const {
    const auto isDone = [](const Day& day) {
        return day.loginAward == LoginAwardState::GOT &&
               (day.chargeAward == ChargeAwardState::GOT || day.chargeAward == ChargeAwardState::TIME_OUT);
    };
    // Days that have not begun are missing from the list, so three finished days give 3, not 7,
    // and the result stays false until the last day. An expired charge award counts as done, an
    // unclaimed login award does not.
    return std::ranges::count_if(info_.list, isDone) == DAYS;
}

void SevenDayModel::checkRedPoint() const {
    const auto isClaimable = [](const Day& day) {
        return day.loginAward == LoginAwardState::GET || day.chargeAward == ChargeAwardState::GET;
    };
    // The state is pushed when unlit too, which is what turns the dot off.
    modelOf<RoleCtrl>().pushRedPoint({"Seven", std::ranges::any_of(info_.list, isClaimable)});
}

void SevenDayModel::checkIcon() {
    dispatchEvent(EVENT_HIDE_ICON, isGotAllAwards());
}

}  // namespace reef
