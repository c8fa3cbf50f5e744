/*
 * Keeps listeners in a shared list and calls those whose name matches, in list order. Removal
 * happens in two stages: an entry is first marked or its owner expires, which silences it at once,
 * and sweep erases it later, when no dispatch is running. The depth counter tells sweep whether
 * one is, and nested dispatches each add to it. Adding, removing and the end of a dispatch all try
 * a sweep.
 */
#include "engine/base/event_dispatcher.h"

#include <algorithm>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace reef {

struct EventDispatcher::Listeners {
    struct Entry {
        ListenerHandle handle;
        std::string name;
        const std::type_info* type;
        Call call;
        std::string tag;
        Lifetime::Watch owner;
        bool removed = false;

        bool alive() const { return !removed && !owner.expired(); }
        bool hears(std::string_view event) const { return equalsIgnoringCase(name, event) && alive(); }
    };

    template <class Predicate>
    void removeIf(Predicate matches) {
        // Marks before sweeping, so a removal made inside a listener takes effect for the rest of
        // that dispatch even though sweep then returns early.
        for (const auto& entry : entries) entry->removed = entry->removed || matches(*entry);
        sweep();
    }

    /// Entries are only erased between dispatches, so a dispatch can walk them by index.
    void sweep() {
        // Also skips rebuilding the list when nothing in it is dead.
        if (depth > 0 || std::ranges::all_of(entries, &Entry::alive)) return;
        // The dead are destroyed last: what a listener captured may call back into this dispatcher as it goes.
        auto all = std::exchange(entries, {});
        for (auto& entry : all) {
            if (entry->alive()) entries.push_back(std::move(entry));
        }
    }

    std::vector<std::unique_ptr<Entry>> entries;
    std::uint64_t lastHandle = 0;
    int depth = 0;
};

EventDispatcher::EventDispatcher() : listeners_(std::make_shared<Listeners>()) {}

EventDispatcher::~EventDispatcher() {
    // Marks every entry, so a dispatch that is still running on the shared list calls no further
    // listener.
    removeAllEventListeners();
}

ListenerHandle EventDispatcher::add(std::string_view name, const std::type_info& type, Call call, std::string tag,
                                    Lifetime::Watch owner) {
    if (name.empty()) fail("an event listener needs an event name");
    listeners_->sweep();
    const ListenerHandle handle{++listeners_->lastHandle};
    listeners_->entries.push_back(std::make_unique<Listeners::Entry>(
        Listeners::Entry{handle, toUpper(name), &type, std::move(call), std::move(tag), std::move(owner)}));
    return handle;
}

void EventDispatcher::dispatch(std::string_view name, const std::type_info& type, const void* data) {
    // This copy keeps the list alive if a listener destroys the dispatcher; from here on the code
    // must not touch listeners_.
    const auto listeners = listeners_;
    // Entries added by a listener land at or beyond this count and are not reached.
    const std::size_t count = listeners->entries.size();
    Dispatch dispatch;
    ++listeners->depth;
    for (std::size_t i = 0; i < count && !dispatch.stopped; ++i) {
        // The reference survives growth of the vector, because each entry has its own heap block.
        const auto& entry = *listeners->entries[i];
        if (!entry.hears(name)) continue;
        dispatch.name = entry.name;
        dispatch.tag = entry.tag;
        guarded([&] {
            // Checked before the call, since the listener casts the untyped pointer to its own
            // data type. Being inside guarded, a mismatch is reported and the loop goes on.
            if (*entry.type != type) fail("a listener of {} expects another type of data", entry.name);
            entry.call(data, dispatch);
        });
    }
    --listeners->depth;
    listeners->sweep();
}

void EventDispatcher::removeEventListener(ListenerHandle handle) {
    listeners_->removeIf([&](const auto& entry) { return entry.handle == handle; });
}

void EventDispatcher::removeEventListenersByTag(std::string_view tag) {
    listeners_->removeIf([&](const auto& entry) { return entry.tag == tag; });
}

void EventDispatcher::removeEventListenersByEvent(std::string_view name) {
    listeners_->removeIf([&](const auto& entry) { return entry.hears(name); });
}

void EventDispatcher::removeAllEventListeners() {
    listeners_->removeIf([](const auto&) { return true; });
}

bool EventDispatcher::hasEventListener(std::string_view name) const {
    return std::ranges::any_of(listeners_->entries, [&](const auto& entry) { return entry->hears(name); });
}

void EventDispatcher::dumpAllEventListeners() const {
    for (const auto& entry : listeners_->entries) {
        if (!entry->alive()) continue;
        logInfo("event {}: listener {}, tag \"{}\"", entry->name, static_cast<std::uint64_t>(entry->handle),
                entry->tag);
    }
}

}  // namespace reef
