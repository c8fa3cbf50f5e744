/*
 * Keeps the time windows that the server sends for the activities and works out which of them are
 * open. The messages fill `windows_`, and `updateActvityTime()` then derives `leftTime` and
 * `isOpen` for each row; it has to run again as time passes, since `isOpen()` and
 * `replaceContentTime()` read the stored results. Server time is the device's clock corrected by
 * an offset copied from the login. The boss hours and the recharge cycles come from the
 * configuration tables instead.
 */
#include "app/models/activity/activity_windows.h"

#include <algorithm>
#include <cmath>

#include "app/controllers/login_ctrl.h"
#include "app/models/activity/activity_const.h"
#include "app/models/activity/activity_tables.h"
#include "app/utils/display_text.h"
#include "app/utils/lang.h"
#include "app/utils/table.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "engine/time/device_clock.h"

namespace reef {
namespace {

constexpr std::int64_t MINUTE = 60, HOUR = 60 * MINUTE, DAY = 24 * HOUR;
/// Beyond any real date or countdown, and safe to turn into a whole number.
constexpr double MOST_SECONDS = 1e15;

std::int64_t wholeSeconds(double seconds) {
    // Clamped before the cast, because converting a double that the integer type cannot hold is
    // undefined. So -5 gives 0, and 59.9 gives 59.
    return static_cast<std::int64_t>(std::clamp(seconds, 0.0, MOST_SECONDS));
}

std::string periodText(const ActivityTimeInfo& window) {
    const LocalDate from = deviceClock().localDate(window.sTime);
    const LocalDate to = deviceClock().localDate(window.eTime);
    return formatText(_LANG("ACTIVITY_DATE"), from.year, from.month, from.day, to.year, to.month, to.day);
}

}  // namespace

ActivityWindows::ActivityWindows(const LoginModel& login)
    : diffTimeToServer_(login.getDiffTimeToServer()),
      subTime_(login.getServerTime()),
      prizesOff_(login.getPlayerStatus().isOn(Switch::prize)) {}

// The offset is device time minus server time: with the device at 1000 and an offset of 30, the
// server is at 970.
double ActivityWindows::serverNow() const {
    return deviceClock().now() - diffTimeToServer_;
}

std::int64_t ActivityWindows::serverSeconds() const {
    return saturatingSubtract(deviceClock().seconds(), subTime_);
}

int ActivityWindows::serverDayOfMonth() const {
    return deviceClock().localDate(wholeSeconds(serverNow())).day;
}

// Replaces the whole list, so pointers from `getTimeInfoById` must not be kept across this call.
// The rows are evaluated at once rather than on the next tick.
void ActivityWindows::setActivityTimeInfo(const msg::activity::Windows& windows) {
    windows_.clear();
    for (const auto& window : windows.list) windows_.push_back({window});
    updateActvityTime();
}

void ActivityWindows::updateActivityTimeInfo(const msg::activity::Window& window) {
    const auto row = std::ranges::find(windows_, window.activityId, &ActivityTimeInfo::activityId);
    // Overwrites the derived fields along with the rest, hence the update that follows. A window
    // whose id is not in the list is dropped, not added.
    if (row != windows_.end()) *row = {window};
    updateActvityTime();
}

void ActivityWindows::updateActvityTime() {
    const double now = serverNow();
    for (ActivityTimeInfo& row : windows_) {
        // Without an end this is a large negative number, so `eTime == 0` has to be tested before
        // `leftTime` means anything. The start belongs to the window and the end does not: a
        // window from 900 to 1000 is open at 900 and closed at 1000.
        row.leftTime = static_cast<double>(row.eTime) - now;
        const bool hasBegun = row.sTime == 0 || static_cast<double>(row.sTime) <= now;
        row.isOpen = hasBegun && (row.eTime == 0 || row.leftTime > 0);
    }
}

const ActivityTimeInfo* ActivityWindows::getTimeInfoById(int activityId) const {
    const auto row = std::ranges::find(windows_, activityId, &ActivityTimeInfo::activityId);
    return row != windows_.end() ? &*row : nullptr;
}

// Needs all three: a row from the server, its `status`, and a window that was open at the last
// update.
bool ActivityWindows::isOpen(int activityId) const {
    const ActivityTimeInfo* row = getTimeInfoById(activityId);
    return row != nullptr && row->status && row->isOpen;
}

bool ActivityWindows::checkBossActivity() const {
    if (prizesOff_) return false;
    const LocalDate now = deviceClock().today();
    const int minute = now.hour * 60 + now.minute;
    const auto& spans = _CONFIG<ActivityRow>().at(ActivityConst::ActivityIds::BOSS_COMING).params.time;
    // 12:30 is minute 750 and lies within a span of 720 to 780. A span cannot cross midnight, as
    // `first` would exceed `last`; such hours take two spans.
    return std::ranges::any_of(spans,
                               [minute](const auto& span) { return span.first <= minute && minute <= span.last; });
}

ActivityWindows::Cycle ActivityWindows::getRechargeTime(int rowId) {
    const RechargeActivityRow& row = _CONFIG<RechargeActivityRow>().at(rowId);
    const double period = row.lastTime + row.spaceTime;
    const double elapsed = modelOf<LoginCtrl>().serverNow() - row.beginTime;
    // Goes back to the start of the current cycle. With `beginTime` 1000, `lastTime` 60 and
    // `spaceTime` 40, the time 1250 is 2.5 periods in, which gives 1200 to 1260. At 1270 the
    // result is the same, so a caller recognises the pause by the end having passed. A period of 0
    // would divide by zero and counts as a single run.
    const double begin = row.beginTime + (period > 0 ? std::floor(elapsed / period) * period : 0);
    return {begin, begin + row.lastTime};
}

std::string ActivityWindows::formatYNTime(std::int64_t sTime, std::int64_t eTime) {
    return formatDay(sTime) + "/" + formatDay(eTime);
}

// Leaves out days, hours and minutes that are zero but always writes the seconds, so the text is
// never without a part. 93784 seconds become 1 day, 2 hours, 3 minutes and 4 seconds; 86405 become
// 1 day and 5 seconds.
std::string ActivityWindows::formatCNLeftTime(double seconds) {
    const std::int64_t left = wholeSeconds(seconds);
    const auto unlessZero = [](std::string_view key, std::int64_t count) {
        return count > 0 ? formatText(_LANG(key), count) : std::string();
    };
    return unlessZero("ACTIVITY_TIME_1", left / DAY) + unlessZero("ACTIVITY_TIME_2", left % DAY / HOUR) +
           unlessZero("ACTIVITY_TIME_3", left % HOUR / MINUTE) + formatText(_LANG("ACTIVITY_TIME_4"), left % MINUTE);
}

std::string ActivityWindows::replaceContentTime(std::string_view content, int activityId) const {
    const ActivityTimeInfo* row = getTimeInfoById(activityId);
    const bool hasEnd = row != nullptr && row->eTime != 0;
    // `{date}` takes precedence, and `{leftTime}` is filled in only in a text without it. The
    // period needs both a start and an end, the time left just an end; otherwise the marker is
    // replaced by nothing.
    if (content.find("{date}") != std::string_view::npos)
        return replaceAll(content, "{date}", hasEnd && row->sTime != 0 ? periodText(*row) : "");
    return replaceAll(content, "{leftTime}", hasEnd ? formatCNLeftTime(row->leftTime) : "");
}

}  // namespace reef
