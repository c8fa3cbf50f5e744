#pragma once

#include <functional>
#include <utility>

#include "engine/base/event_dispatcher.h"
#include "engine/base/lifetime.h"
#include "engine/time/scheduler.h"

namespace reef {

/// Registers timers, listeners and other callbacks on behalf of an owner, so that they die with it and may safely
/// capture `this`. Every node is a scope; any other class can be one or hold one.
class Scope {
public:
    TimerHandle everyFrame(std::function<void(float)> callback) {
        return scheduler().everyFrame(std::move(callback), watch());
    }
    TimerHandle every(double seconds, std::function<void()> callback) {
        return scheduler().every(seconds, std::move(callback), watch());
    }
    TimerHandle after(double seconds, std::function<void()> callback) {
        return scheduler().after(seconds, std::move(callback), watch());
    }
    TimerHandle nextFrame(std::function<void()> callback) { return after(0, std::move(callback)); }
    /// Cancels the timer, if any, and leaves the handle empty.
    static void cancel(TimerHandle& handle) { scheduler().cancel(std::exchange(handle, TimerHandle::NONE)); }

    template <class Data, class Listener>
    ListenerHandle listen(EventDispatcher& dispatcher, Event<Data> event, Listener listener) {
        return dispatcher.addEventListener(event, std::move(listener), {}, watch());
    }

    /// Wraps a callback that is handed to somebody else, such as the reply handler given to a controller.
    template <class Callback>
    auto guard(Callback callback) {
        return lifetime_.guard(std::move(callback));
    }

    Lifetime::Watch watch() { return lifetime_.watch(); }

    /// Drops everything registered so far.
    void dropCallbacks() { lifetime_.end(); }

private:
    Lifetime lifetime_;
};

}  // namespace reef
