/*
 * Keeps the day's task list and moves its states on, first for the single tasks and then for the
 * total award. A change is written to the record before it is announced through the model, and the
 * red point is worked out anew after changes to the tasks.
 */
#include "app/models/activity/daily_tasks.h"

#include <algorithm>

#include "app/models/activity/activity_model.h"
#include "app/views/view_manager.h"

namespace reef {

using namespace ActivityConst;

void DailyTasks::setDailyTasks(const msg::task::TaskList& list) {
    record_ = list;
    model_.dispatchEvent(EVENT_GET_TASKS);
    checkTaskRedPoint();
}

void DailyTasks::updateDailyTasks(const Task& task) {
    const auto known = std::ranges::find(record_.tasks, task.taskId, &Task::taskId);
    if (known != record_.tasks.end()) *known = task;
    model_.dispatchEvent(EVENT_UPDATE_TASKS, task);
    checkTaskRedPoint();
}

void DailyTasks::receiveTaskAward(int taskId) {
    std::optional<Task> claimed;
    for (Task& task : record_.tasks) {
        if (task.taskId != taskId) continue;
        task.state = GotType::GOT;
        claimed = task;
    }
    // Needs a task found by this call, because `all_of` is also true for an empty list. With three
    // tasks of which two are `GOT`, claiming the third opens the total; an unknown id never does.
    if (claimed && std::ranges::all_of(record_.tasks, [](const Task& task) { return task.state == GotType::GOT; }))
        record_.totalState = GotType::CAN_GET;
    model_.dispatchEvent(EVENT_UPDATE_TASKS, claimed);
    checkTaskRedPoint();
}

void DailyTasks::receiveTotalAward(const std::string& name, const AwardItem& award) {
    // The red point is left alone here, as it depends on the tasks' states and not on the total's.
    record_.totalState = GotType::GOT;
    model_.dispatchEvent(EVENT_UPDATE_TASKS, std::nullopt);
    viewManager->showAwards(AwardParams::of(award, name));
}

bool DailyTasks::checkTaskFinish() const {
    return std::ranges::count(record_.tasks, GotType::CAN_GET, &Task::state) > 0;
}

void DailyTasks::checkTaskRedPoint() {
    model_.checkRowRedPoint(ActivityIds::DAY_TASK, checkTaskFinish());
}

}  // namespace reef
