/*
 * Moves the actions of nodes forward by the frame's time. ActionRunner holds nodes weakly and
 * passes the time to each node's ActionList, which starts an action on its first turn and flags it
 * once it ends or is stopped. Flagged entries leave the list only after the loop, so callbacks can
 * add and stop actions meanwhile.
 */
#include "engine/actions/action_runner.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/scene/node.h"

namespace reef {

void ActionList::add(Action action, int tag) {
    entries_.push_back({std::move(action), tag});
}

void ActionList::stop(std::optional<int> tag) {
    for (Entry& entry : entries_) entry.stopped = entry.stopped || !tag || entry.tag == *tag;
    // Erasing during advance could destroy the entry whose callback is running, so advance does it
    // at its end.
    if (!advancing_) entries_.remove_if([](const Entry& entry) { return entry.stopped; });
}

bool ActionList::empty() const {
    return std::ranges::all_of(entries_, &Entry::stopped);
}

void ActionList::advance(Node& node, float seconds) {
    advancing_ = true;
    // Actions added by a callback wait for the next frame.
    auto next = entries_.begin();
    for (std::size_t count = entries_.size(); count > 0; --count, ++next) {
        Entry& entry = *next;
        if (entry.stopped) continue;
        bool running = false;
        guarded([&] {
            if (!std::exchange(entry.started, true)) entry.action.start(node);
            running = !entry.action.advance({node, entry.stopped}, seconds);
        });
        if (!running) entry.stopped = true;
    }
    advancing_ = false;
    entries_.remove_if([](const Entry& entry) { return entry.stopped; });
}

void ActionRunner::enlist(Node& node) {
    if (!std::exchange(node.actions_->enlisted_, true)) nodes_.push_back(node.weak_from_this());
}

void ActionRunner::advance(float seconds) {
    // Callbacks may enlist nodes and make the vector grow, hence the index and the fixed count.
    const std::size_t count = nodes_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const auto node = nodes_[i].lock();
        if (!node) continue;
        if (node->isInScene()) node->actions_->advance(*node, seconds);
        if (!node->isInScene() || !node->hasActions()) {
            node->actions_->enlisted_ = false;
            // Emptying the slot keeps the indices valid until the erase below.
            nodes_[i].reset();
        }
    }
    std::erase_if(nodes_, [](const auto& node) { return node.expired(); });
}

}  // namespace reef
