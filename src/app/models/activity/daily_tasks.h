#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/models/award_item.h"
#include "engine/base/event_dispatcher.h"
#include "msg/task.h"

namespace reef {

class ActivityModel;

/// Today's tasks, and the award for claiming them all.
class DailyTasks {
public:
    using Task = msg::task::Task;

    static constexpr Event<> EVENT_GET_TASKS{"EVENT_GET_TASKS"};
    /// The task that was claimed or pushed; none after the claim of the total award.
    static constexpr Event<std::optional<Task>> EVENT_UPDATE_TASKS{"EVENT_UPDATE_TASKS"};

    explicit DailyTasks(ActivityModel& model) : model_(model) {}

    void setDailyTasks(const msg::task::TaskList& list);
    /// A task that the list lacks is only announced.
    void updateDailyTasks(const Task& task);
    void receiveTaskAward(int taskId);
    /// Shows the award; a gun under that name. The gun itself comes with the server's push.
    void receiveTotalAward(const std::string& name, const AwardItem& award);

    const std::vector<Task>& getDailyTasks() const { return record_.tasks; }
    /// A `GotType`; 0 before the list has come.
    int getTotalState() const { return record_.totalState; }
    /// Some task is claimable.
    bool checkTaskFinish() const;
    void checkTaskRedPoint();

private:
    ActivityModel& model_;
    msg::task::TaskList record_;
};

}  // namespace reef
