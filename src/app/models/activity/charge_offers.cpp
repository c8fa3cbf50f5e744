/*
 * Records payment state and announces each change through the shared dispatcher. Every setter
 * writes its field before it dispatches, so a listener that reads back through the getters finds
 * the new value. The two award setters share one helper and differ only in the record and the
 * event that they hand to it.
 */
#include "app/models/activity/charge_offers.h"

#include "app/models/activity/activity_const.h"
#include "app/models/numbered.h"

namespace reef {

void ChargeOffers::setFirstCharge(bool made) {
    firstCharge_ = made;
    events_.dispatchEvent(EVENT_UPDATE_FIRST_ICON);
}

void ChargeOffers::setSmallCharge(bool made) {
    smallCharge_ = made;
    events_.dispatchEvent(EVENT_UPDATE_SMALL_CHARGE);
}

void ChargeOffers::setDailyRechargeInfo(const RechargeInfo& info) {
    daily_ = info;
    events_.dispatchEvent(EVENE_DAY_RECHARGE_INFO, info);
}

void ChargeOffers::setRoundRechargeInfo(const RechargeInfo& info) {
    round_ = info;
    events_.dispatchEvent(EVENE_ROUND_RECHARGE_INFO, info);
}

void ChargeOffers::setDailyRechargeAward(int cardId) {
    markClaimed(daily_, cardId, EVENE_DAY_RECHARGE_AWARD);
}

void ChargeOffers::setRoundRechargeAward(int cardId) {
    markClaimed(round_, cardId, EVENE_ROUND_RECHARGE_AWARD);
}

void ChargeOffers::markClaimed(std::optional<RechargeInfo>& record, int cardId, Event<int> event) {
    // A claim that comes before the record is dropped like one for an unknown card: nothing is
    // written and no event goes out.
    int* status = record ? numbered(record->status, cardId) : nullptr;
    if (status == nullptr) return;
    *status = ActivityConst::Status::HAVE_RECEIVE;
    events_.dispatchEvent(event, cardId);
}

}  // namespace reef
