#include "utils/task_sch.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/time/scheduler.h"

namespace reef {
namespace {

void complete(TaskSch::Task& task, bool finished) {
    if (std::exchange(task.leaving, true) || !task.onComplete) return;
    guarded([&] { task.onComplete(finished); });
}

void runDueItems(TaskSch::Task& task, const Lifetime::Watch& run) {
    const double now = scheduler().time();
    if (!task.lastRunTime) task.lastRunTime = now;
    while (task.nextItem < task.itemCount) {
        if (run.expired() || now - *task.lastRunTime < task.delay) return;
        // The items after a broken one may rely on it, and the task's owner must not take the task for done.
        if (!guarded([&] { task.runItem(task.nextItem++); })) return complete(task, false);
        task.lastRunTime = now;
    }
    complete(task, true);
}

}  // namespace

TaskHandle TaskSch::add(Task task) {
    task.handle = TaskHandle{++tasksAdded_};
    task.evaluateTime = std::min(task.evaluateTime, MAX_TIME_PER_FRAME);
    return tasks_.emplace_back(std::make_shared<Task>(std::move(task)))->handle;
}

void TaskSch::removeTask(TaskHandle handle) {
    for (const auto& task : tasks_) {
        if (task->handle == handle) task->leaving = true;
    }
    if (!inPass_) sweep();
}

void TaskSch::start() {
    if (running_ || tasks_.empty()) return;
    running_ = true;
    scheduler().everyFrame([this](float) { runPass(); }, run_.watch());
}

void TaskSch::stop() {
    const auto stopped = std::exchange(tasks_, {});
    goIdle();
    for (const auto& task : stopped) complete(*task, false);
}

void TaskSch::runPass() {
    const Lifetime::Watch run = run_.watch();
    inPass_ = true;
    for (const auto& task : std::vector(tasks_)) {
        runDueItems(*task, run);
        if (run.expired()) return;
    }
    inPass_ = false;
    sweep();
    if (tasks_.empty()) goIdle();
}

void TaskSch::sweep() {
    // Released after the list is whole again: a task may hold the last reference to something that removes tasks.
    const auto released = tasks_;
    std::erase_if(tasks_, [](const auto& task) { return task->leaving; });
}

void TaskSch::goIdle() {
    run_.end();
    running_ = false;
    inPass_ = false;
}

}  // namespace reef
