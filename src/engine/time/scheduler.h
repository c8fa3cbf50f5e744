#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/lifetime.h"

namespace reef {

enum class TimerHandle : std::uint64_t { NONE };

/// Calls back on the frame loop. In each frame the timers that are due run in the order of their due times, then the
/// per-frame callbacks in the order of their adding. Nothing runs in the pass that added it, and anything may be
/// added or cancelled from a callback. A call is dropped when its `owner` expires; see `Scope` for the handy way.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();

    /// The callback gets the frame's length in seconds.
    TimerHandle everyFrame(std::function<void(float)> callback, Lifetime::Watch owner = {});
    /// First after one interval, and at most once a frame: firings missed in a slow frame are not made up for.
    TimerHandle every(double seconds, std::function<void()> callback, Lifetime::Watch owner = {});
    TimerHandle after(double seconds, std::function<void()> callback, Lifetime::Watch owner = {});
    TimerHandle nextFrame(std::function<void()> callback, Lifetime::Watch owner = {});

    /// Does nothing for a handle that is not scheduled.
    void cancel(TimerHandle handle);
    void cancelAll();
    bool isScheduled(TimerHandle handle) const;

    /// Runs one frame.
    void advance(double seconds);
    /// The sum of all frame lengths so far.
    double time() const { return time_; }

private:
    struct Entry;

    TimerHandle add(Entry entry);
    Entry* find(TimerHandle handle) const;
    void runDueTimers();
    void sweep();

    std::vector<std::unique_ptr<Entry>> entries_;
    /// Scratch space of a pass, kept so that a frame allocates nothing.
    std::vector<Entry*> due_;
    std::vector<std::unique_ptr<Entry>> finished_;
    std::uint64_t lastHandle_ = 0;
    double time_ = 0;
    bool advancing_ = false;
};

Scheduler& scheduler();

}  // namespace reef
