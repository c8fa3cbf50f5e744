/*
 * Books rolls of the wheel into the record and keeps the red point in step with the rolls left.
 * The two small helpers use the record without testing it, so they may run only after the check in
 * `setRollData`.
 */
#include "app/models/activity/recharge_wheel.h"

#include "app/controllers/role_ctrl.h"
#include "app/models/activity/activity_tables.h"
#include "app/utils/table.h"
#include "engine/base/numbers.h"

namespace reef {

void RechargeWheel::setRollInfo(const RollInfo& info) {
    record_ = info;
    events_.dispatchEvent(EVENT_GET_ROLL_INFO, info);
    checkDiskRedPoint();
}

void RechargeWheel::setRollData(int prizeId) {
    const RechargeDiskRow* prize = _CONFIG<RechargeDiskRow>().find(prizeId);
    if (!record_ || prize == nullptr) return;
    useRollTimes();
    addRollGetId(prizeId);
    if (prize->award.gunId != 0) modelOf<RoleCtrl>().addGun(prize->award.gunId);
    // Comes after the roll has been taken off: a count that falls from 1 to 0 puts the red point
    // out. The event goes last, so listeners find the booking complete.
    checkDiskRedPoint();
    events_.dispatchEvent(EVENT_ROLL_DISK_SUCCESS, prizeId);
}

void RechargeWheel::useRollTimes() {
    record_->rollNum = saturatingSubtract(record_->rollNum, 1);
}

void RechargeWheel::addRollGetId(int prizeId) {
    record_->getIds.push_back(prizeId);
}

void RechargeWheel::checkDiskRedPoint() const {
    modelOf<RoleCtrl>().pushRedPoint({"Chongzhi", hasRollTimes()});
}

}  // namespace reef
