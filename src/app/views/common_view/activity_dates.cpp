/*
 * Picks the text for an activity's dates by the time left rather than the end date, so zero left
 * counts as ended.
 */
#include "app/views/common_view/activity_dates.h"

#include "app/controllers/activity_ctrl.h"
#include "app/utils/lang.h"

namespace reef {

std::string activityDates(int activityId, std::string_view endedKey) {
    const ActivityTimeInfo* window = modelOf<ActivityCtrl>().getTimeInfoById(activityId);
    if (window == nullptr || window->leftTime <= 0) return _LANG(endedKey);
    return ActivityModel::formatYNTime(window->sTime, window->eTime);
}

}  // namespace reef
