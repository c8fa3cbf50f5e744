/*
 * Holds the coupon's days and moves them from cooling to claimable to claimed. The ticker's step
 * measures the first cooling day's time against the server's clock, while claims come in through
 * `getQbAward`. Both end by telling listeners, and the red point is worked out again when days
 * have changed.
 */
#include "app/models/activity/qb_sign.h"

#include <algorithm>

#include "app/models/activity/activity_model.h"
#include "engine/base/numbers.h"

namespace reef {

using namespace ActivityConst;

void QbSign::setQbSignInfo(const msg::sign::Info& info) {
    days_ = info.list;
    codeType_ = info.codeType;
    shown_ = info.miscCode.empty();
    model_.dispatchEvent(EVENT_GET_QB_SIGN_INFO);
    checkQbSignRedPoint();
}

void QbSign::getQbAward(int day) {
    for (QbDay& entry : days_) {
        // Replaces the whole entry, so any field not named here, such as the timestamp, falls back
        // to its default.
        if (entry.day == day) entry = {.day = day, .status = QbStatus::HAS_GET};
    }
    model_.dispatchEvent(EVENT_QB_AWARD, {.getQb = true, .day = day});
    checkQbSignRedPoint();
}

void QbSign::updateQbTime() {
    const std::int64_t opening = getQbCurTimes();
    // With no cooling day, or no time on the first one, the tick ends without an event and
    // `countdown_` keeps its last value.
    if (opening <= 0) return;
    countdown_ = saturatingSubtract(opening, model_.serverSeconds());
    // An opening time of 1000 leaves 5 at server time 995 and 0 at 1000, when the days open. No
    // day is cooling after that, so later ticks stop at the check above; this one still sends its
    // event.
    if (countdown_ <= 0) {
        updateQbStatus();
        checkQbSignRedPoint();
    }
    model_.dispatchEvent(EVENT_QB_AWARD, {});
}

void QbSign::updateQbStatus() {
    for (QbDay& day : days_) {
        if (day.status == QbStatus::IS_COOL) day.status = QbStatus::CAN_GET;
    }
}

int QbSign::countDays(int status) const {
    return static_cast<int>(std::ranges::count(days_, status, &QbDay::status));
}

bool QbSign::isQbCanGet() const {
    return countDays(QbStatus::CAN_GET) > 0;
}

bool QbSign::isQbCountdown() const {
    return countDays(QbStatus::IS_COOL) > 0;
}

int QbSign::getQbFinishDay() const {
    return countDays(QbStatus::HAS_GET);
}

std::int64_t QbSign::getQbCurTimes() const {
    const auto cooling = std::ranges::find(days_, QbStatus::IS_COOL, &QbDay::status);
    return cooling != days_.end() ? cooling->timestamp.value_or(-1) : -1;
}

void QbSign::checkQbSignRedPoint() {
    model_.checkRowRedPoint(ActivityIds::DAY_SIGN, isQbCanGet());
}

}  // namespace reef
