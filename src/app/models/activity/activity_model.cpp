/*
 * Joins the single activities into one model, drives those that depend on time from a one-second
 * ticker, and sums up their red points. The states behind the welfare tab meet in
 * `isWelfareWaiting()`, which both the tab's dot and the "Activity" dot read, so the two cannot
 * disagree.
 */
#include "app/models/activity/activity_model.h"

#include <utility>

#include "app/controllers/login_ctrl.h"
#include "app/controllers/role_ctrl.h"
#include "app/models/activity/activity_tables.h"
#include "app/utils/table.h"

namespace reef {
namespace {

/// All that most of the activities may know of the model.
EventDispatcher& eventsOf(ModelBase& model) {
    return model;
}

}  // namespace

using namespace ActivityConst;

// `ActivityWindows` is a base and so is built before the members: `serverDayOfMonth()` needs the
// clock offset that it copies from the login. With `dayOfMonth_` set to the current day, the first
// tick announces no new day.
ActivityModel::ActivityModel()
    : ActivityWindows(modelOf<LoginCtrl>()),
      ChargeOffers(eventsOf(*this)),
      RechargeWheel(eventsOf(*this)),
      RedPackets(eventsOf(*this)),
      OnlineAward(eventsOf(*this)),
      DailyTasks(*this),
      TreasureBowl(eventsOf(*this)),
      ScratchCards(eventsOf(*this)),
      MorrowGift(eventsOf(*this)),
      LegacySign(*this),
      SignWheel(*this),
      QbSign(*this),
      RedeemSigns(*this),
      dayOfMonth_(serverDayOfMonth()) {
    ticker_.every(1, [this] { handleUpdate(); });
}

void ActivityModel::handleUpdate() {
    updateOnlineAward();
    updateQbTime();
    updateMiscTime();
    updateActvityTime();
    const int today = serverDayOfMonth();
    // Stores the new day before announcing it, so a change from 31 to 1 is dispatched once and the
    // next tick compares 1 with 1.
    if (std::exchange(dayOfMonth_, today) != today) dispatchEvent(EVENT_NEW_DAY);
}

bool ActivityModel::isWelfareWaiting() const {
    return checkTaskFinish() || checkSignDiskState() || !modelOf<RoleCtrl>().isBindPhone() || isQbCanGet();
}

bool ActivityModel::checkRedPoint() {
    const bool lit = isWelfareWaiting();
    modelOf<RoleCtrl>().pushRedPoint({"Activity", lit});
    return lit;
}

void ActivityModel::checkTypeRedPoint() {
    dispatchEvent(EVENT_UPDATE_RED_POINT, {.type = TypeTab::WELFARE, .status = isWelfareWaiting()});
}

void ActivityModel::checkRowRedPoint(int activityId, bool status) {
    dispatchEvent(EVENT_UPDATE_RED_POINT, {.activityId = activityId, .status = status});
    checkTypeRedPoint();
    checkRedPoint();
}

void ActivityModel::checkBindRedPoint() {
    checkRowRedPoint(ActivityIds::BIND_PHONE, !modelOf<RoleCtrl>().isBindPhone());
}

const AwardItem& ActivityModel::getBindPhoneAward() {
    return _CONFIG<ActivityRow>().at(ActivityIds::BIND_PHONE).params.award;
}

}  // namespace reef
