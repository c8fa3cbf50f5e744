/*
 * Keeps timers and per-frame callbacks in one list and runs them from `advance`. Cancelling only
 * marks an entry; entries are destroyed in `sweep`, which waits until a running pass is over, so
 * pointers to entries and the callback being run stay valid meanwhile. Handles grow with each
 * addition and sweeping keeps the order, so the list is always sorted by handle.
 */
#include "engine/time/scheduler.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "engine/base/error.h"

namespace reef {
namespace {

/// Sixty frames of a sixtieth add up to a hair under one second.
constexpr double ROUNDING_SLACK = 1e-6;

}  // namespace

// `onTimer` goes with `due`, `onFrame` runs in each pass and ignores it. A timer without an
// `interval` fires once.
struct Scheduler::Entry {
    std::function<void()> onTimer;
    std::function<void(float)> onFrame;
    Lifetime::Watch owner;
    double due = 0;
    std::optional<double> interval;
    TimerHandle handle = TimerHandle::NONE;
    bool cancelled = false;

    bool alive() const { return !cancelled && !owner.expired(); }
};

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
    cancelAll();
}

TimerHandle Scheduler::everyFrame(std::function<void(float)> callback, Lifetime::Watch owner) {
    return add({.onFrame = std::move(callback), .owner = std::move(owner)});
}

TimerHandle Scheduler::every(double seconds, std::function<void()> callback, Lifetime::Watch owner) {
    return add(
        {.onTimer = std::move(callback), .owner = std::move(owner), .due = time_ + seconds, .interval = seconds});
}

TimerHandle Scheduler::after(double seconds, std::function<void()> callback, Lifetime::Watch owner) {
    return add({.onTimer = std::move(callback), .owner = std::move(owner), .due = time_ + std::max(0.0, seconds)});
}

TimerHandle Scheduler::nextFrame(std::function<void()> callback, Lifetime::Watch owner) {
    return after(0, std::move(callback), std::move(owner));
}

void Scheduler::cancel(TimerHandle handle) {
    if (Entry* entry = find(handle)) entry->cancelled = true;
}

void Scheduler::cancelAll() {
    for (const auto& entry : entries_) entry->cancelled = true;
    // During a pass this is left to the end of `advance`, since the caller may be a callback that
    // would be destroyed while it runs.
    if (!advancing_) sweep();
}

bool Scheduler::isScheduled(TimerHandle handle) const {
    const Entry* entry = find(handle);
    return entry != nullptr && entry->alive();
}

void Scheduler::advance(double seconds) {
    time_ += seconds;
    advancing_ = true;
    // Taken before the timers run, so that a frame callback added by one of them waits for the
    // next pass. The loop goes by index because additions may reallocate the list.
    const std::size_t count = entries_.size();
    runDueTimers();
    for (std::size_t i = 0; i < count; ++i) {
        const Entry& entry = *entries_[i];
        if (entry.onFrame && entry.alive()) guarded([&] { entry.onFrame(static_cast<float>(seconds)); });
    }
    advancing_ = false;
    sweep();
}

TimerHandle Scheduler::add(Entry entry) {
    entry.handle = TimerHandle{++lastHandle_};
    return entries_.emplace_back(std::make_unique<Entry>(std::move(entry)))->handle;
}

Scheduler::Entry* Scheduler::find(TimerHandle handle) const {
    // The binary search relies on the list being sorted by handle.
    const auto found = std::ranges::lower_bound(entries_, handle, {}, &Entry::handle);
    return found != entries_.end() && (*found)->handle == handle ? found->get() : nullptr;
}

void Scheduler::runDueTimers() {
    due_.clear();
    due_.reserve(entries_.capacity());
    for (const auto& entry : entries_) {
        if (entry->onTimer && entry->due <= time_ + ROUNDING_SLACK) due_.push_back(entry.get());
    }
    std::ranges::sort(due_, {}, [](const Entry* entry) { return std::tuple(entry->due, entry->handle); });
    for (Entry* entry : due_) {
        // A timer that ran earlier in this pass may have cancelled this one or ended its owner.
        if (!entry->alive()) continue;
        if (entry->interval) {
            entry->due += *entry->interval;
            // With an interval of 1 and a firing due at 1, a frame ending at 1.25 sets the next to
            // 2, which keeps the rhythm; one ending at 3.5 sets it to 4.5, which skips the missed
            // firings.
            if (entry->due <= time_) entry->due = time_ + *entry->interval;
        } else {
            // Marked before the call, so inside its own callback a one-shot timer already counts
            // as no longer scheduled.
            entry->cancelled = true;
        }
        guarded(entry->onTimer);
    }
}

void Scheduler::sweep() {
    finished_.reserve(entries_.capacity());
    for (auto& entry : entries_) {
        if (!entry->alive()) finished_.push_back(std::move(entry));
    }
    std::erase(entries_, nullptr);
    // Last, because what a callback captured may use the scheduler as it is destroyed.
    finished_.clear();
}

}  // namespace reef
