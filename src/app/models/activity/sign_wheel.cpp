/*
 * Books the server's replies on draws and box claims in one stored record and announces them
 * through the activity model's events. The record changes before each event, so a listener that
 * reads it back finds the new state; the red point is worked out last.
 */
#include "app/models/activity/sign_wheel.h"

#include <algorithm>

#include "app/models/activity/activity_model.h"
#include "app/models/activity/activity_tables.h"
#include "app/models/activity/sign_boxes.h"
#include "app/models/numbered.h"
#include "app/utils/table.h"
#include "engine/base/numbers.h"

namespace reef {

using namespace ActivityConst;

void SignWheel::setSignDiskInfo(const msg::sign_disk::Info& info) {
    record_ = info;
    model_.dispatchEvent(EVENT_GET_SIGN_DISK_INFO);
}

void SignWheel::signDraw(int cellId) {
    if (record_) {
        record_->signDaysNum = saturatingAdd(record_->signDaysNum, 1);
        record_->isSigned = true;
        // Needs the raised count, since a box opens on equality: the draw that takes 6 days to 7
        // opens the box whose row has day 7.
        unlockBoxes(record_->totalInfos, _CONFIG<TotalSignRow>().rows(), record_->signDaysNum, Status::CAN_RECEIVE);
    }
    model_.dispatchEvent(EVENT_SIGN_DISK_SUC, cellId);
    if (record_) model_.dispatchEvent(EVENT_GET_SIGN_DISK_INFO);
    checkSignDiskRedPoint();
}

void SignWheel::getTotalSignAward(int boxId) {
    if (record_) {
        // Boxes are numbered from 1, as in unlockBoxes.
        if (int* box = numbered(record_->totalInfos, boxId)) *box = Status::HAVE_RECEIVE;
        model_.dispatchEvent(EVENT_GET_SIGN_DISK_INFO);
    }
    model_.dispatchEvent(EVENT_GET_SIGN_AWARD_SUC, boxId);
    checkSignDiskRedPoint();
}

bool SignWheel::checkSignDiskState() const {
    if (!record_ || !model_.isOpen(ActivityIds::MONTH_SIGN)) return false;
    return !record_->isSigned || std::ranges::count(record_->totalInfos, Status::CAN_RECEIVE) > 0;
}

void SignWheel::checkSignDiskRedPoint() {
    model_.checkRowRedPoint(ActivityIds::MONTH_SIGN, checkSignDiskState());
}

}  // namespace reef
