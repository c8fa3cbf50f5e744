#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/base/lifetime.h"

namespace reef {

struct NoData {};

/// The name of an event and the type of what it carries. Names compare without regard to case.
template <class Data = NoData>
struct Event {
    std::string_view name;
};

/// Counts from 1 in each dispatcher and is never reused.
enum class ListenerHandle : std::uint64_t { NONE };

/// The dispatch in progress, for the listener that asks for it.
struct Dispatch {
    /// In upper case.
    std::string_view name;
    /// The tag of the listener being called.
    std::string_view tag;
    bool stopped = false;

    /// Keeps the event from the listeners not yet called.
    void stop() { stopped = true; }
};

/// Delivers named, typed events to listeners in the order of their adding. A listener takes `()`, `(data)` or
/// `(data, Dispatch&)`. It may add and remove listeners and even destroy the dispatcher; one added during a dispatch
/// hears the next. A listener that throws is reported to the error hook and the others still run.
class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    /// The listener is dropped when `owner` expires. Nodes use `listen`, which passes theirs.
    template <class Data, class Listener>
    ListenerHandle addEventListener(Event<Data> event, Listener listener, std::string tag = {},
                                    Lifetime::Watch owner = {}) {
        auto call = [listener = std::move(listener)](const void* data, Dispatch& dispatch) mutable {
            if constexpr (std::is_invocable_v<Listener&>) {
                listener();
            } else if constexpr (std::is_invocable_v<Listener&, const Data&>) {
                listener(*static_cast<const Data*>(data));
            } else {
                listener(*static_cast<const Data*>(data), dispatch);
            }
        };
        return add(event.name, typeid(Data), std::move(call), std::move(tag), std::move(owner));
    }

    template <class Data>
    void dispatchEvent(Event<Data> event, const std::type_identity_t<Data>& data) {
        dispatch(event.name, typeid(Data), &data);
    }
    void dispatchEvent(Event<> event) { dispatchEvent(event, NoData{}); }

    void removeEventListener(ListenerHandle handle);
    void removeEventListenersByTag(std::string_view tag);
    void removeEventListenersByEvent(std::string_view name);
    void removeAllEventListeners();
    bool hasEventListener(std::string_view name) const;
    /// Logs every event name with the handles and tags of its listeners.
    void dumpAllEventListeners() const;

private:
    using Call = std::function<void(const void*, Dispatch&)>;
    struct Listeners;

    ListenerHandle add(std::string_view name, const std::type_info& type, Call call, std::string tag,
                       Lifetime::Watch owner);
    void dispatch(std::string_view name, const std::type_info& type, const void* data);

    std::shared_ptr<Listeners> listeners_;
};

}  // namespace reef
