#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/engine.h"

namespace reef {

enum class TaskHandle : std::uint64_t { NONE };

/// Runs lists of work items on the frame loop, task after task in the order of their adding. A task without a delay
/// runs all its items in one pass. The runner goes idle when no task is left, so `start` follows every `addTask`.
class TaskSch {
public:
    static constexpr double MAX_TIME_PER_FRAME = 0.6 * Engine::DEFAULT_FRAME_INTERVAL;

    /// True when every item has run; false when the runner was stopped or an item's callback threw.
    using OnComplete = std::function<void(bool finished)>;

    struct Task {
        TaskHandle handle = TaskHandle::NONE;
        std::function<void(std::size_t index)> runItem;
        std::size_t itemCount = 0;
        std::size_t nextItem = 0;
        /// What one item is expected to take. A note only: it does not limit a pass.
        double evaluateTime = 0;
        /// The seconds before each item.
        double delay = 0;
        OnComplete onComplete;
        std::optional<double> lastRunTime;
        bool leaving = false;
    };

    /// Calls `callback` with each item in turn. A task added during a pass first runs in the next.
    template <class Item, class Callback>
    TaskHandle addTask(std::vector<Item> items, Callback callback, double evaluateTime = 0, double delay = 0,
                       OnComplete onComplete = {}) {
        const std::size_t count = items.size();
        auto runItem = [items = std::move(items), callback = std::move(callback)](std::size_t index) mutable {
            callback(items[index]);
        };
        return add({.runItem = std::move(runItem),
                    .itemCount = count,
                    .evaluateTime = evaluateTime,
                    .delay = delay,
                    .onComplete = std::move(onComplete)});
    }

    /// Its `onComplete` is not called. During a pass the task leaves when the pass is over.
    void removeTask(TaskHandle handle);

    void start();
    /// Ends every task at once, with `onComplete(false)`.
    void stop();

    const std::vector<std::shared_ptr<Task>>& getTasks() const { return tasks_; }
    bool isRunning() const { return running_; }

private:
    TaskHandle add(Task task);
    void runPass();
    void sweep();
    void goIdle();

    std::vector<std::shared_ptr<Task>> tasks_;
    std::uint64_t tasksAdded_ = 0;
    bool running_ = false;
    bool inPass_ = false;
    Lifetime run_;
};

}  // namespace reef
