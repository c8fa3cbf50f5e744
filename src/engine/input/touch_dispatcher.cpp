/*
 * Turns the raw steps of one touch into calls on listeners and a target. `begin` walks the scene
 * once and stores who will hear the touch; later steps go to those receivers without a new search.
 * All four entry points lead to `advance`, which settles the state, then calls the listeners and
 * last the target. Receivers are held weakly, so one that has gone is skipped.
 */
#include "engine/input/touch_dispatcher.h"

#include "engine/base/error.h"
#include "engine/engine.h"
#include "engine/input/keyboard_focus.h"
#include "engine/scene/node.h"

namespace reef {
namespace {

void deliver(const Ref<Node>& node, const Touch& touch) {
    if (auto* target = dynamic_cast<TouchTarget*>(node.get())) guarded([&] { target->handleTouch(touch); });
}

}  // namespace

void TouchDispatcher::begin(Vec2 point) {
    cancel();
    guarded([point] { keyboardFocus().touchBegan(point); });
    if (Node* scene = engine().scene()) search(*scene, point, receivers_);
    touch_ = Touch{.point = point, .start = point};
    advance(TouchPhase::began, point);
}

void TouchDispatcher::move(Vec2 point) {
    if (touch_ && point != touch_->point) advance(TouchPhase::moved, point);
}

void TouchDispatcher::end(Vec2 point) {
    if (touch_) advance(TouchPhase::ended, point);
}

void TouchDispatcher::cancel() {
    if (touch_) advance(TouchPhase::cancelled, touch_->point);
}

void TouchDispatcher::addListener(Node& layer, Listener listener, Swallow swallow) {
    // Entries of removed layers are cleared out only here; until then `offer` and `advance` pass
    // over them.
    std::erase_if(listeners_, [](const auto& entry) { return entry->owner.expired(); });
    listeners_.push_back(
        std::make_shared<LayerListener>(LayerListener{&layer, layer.watch(), std::move(listener), swallow}));
}

Node* TouchDispatcher::targetAt(Vec2 point) const {
    Receivers unused;
    Node* scene = engine().scene();
    return scene != nullptr ? search(*scene, point, unused) : nullptr;
}

// The reverse of the drawing order: the children above, the node itself, the children beneath.
Node* TouchDispatcher::search(Node& node, Vec2 point, Receivers& receivers) const {
    if (!node.isVisible() || node.clipsAway(point)) return nullptr;
    auto child = node.children().rbegin();
    const auto last = node.children().rend();
    // This relies on the children being sorted by ascending z-order. With orders -1, 0 and 2 the
    // walk visits 2, 0, the node itself and then -1.
    for (; child != last && (*child)->localZOrder() >= 0; ++child) {
        if (Node* found = search(**child, point, receivers)) return found;
    }
    if (offer(node, point, receivers)) return &node;
    for (; child != last; ++child) {
        if (Node* found = search(**child, point, receivers)) return found;
    }
    return nullptr;
}

bool TouchDispatcher::offer(Node& node, Vec2 point, Receivers& receivers) const {
    for (const auto& entry : listeners_) {
        // The expiry test matters beside the pointer test, because a new node may get the address
        // of a dead layer.
        if (entry->layer != &node || entry->owner.expired()) continue;
        receivers.listeners.push_back(entry);
        if (entry->swallow == Swallow::yes) return true;
    }
    const auto* target = dynamic_cast<const TouchTarget*>(&node);
    if (target == nullptr || !target->acceptsTouchAt(point)) return false;
    receivers.target = node.ref();
    return true;
}

void TouchDispatcher::advance(TouchPhase phase, Vec2 point) {
    const Touch touch{.phase = phase, .point = point, .start = touch_->start, .previous = touch_->point};
    touch_ = touch;
    if (!touch.isOver()) letAncestorsTakeOver(touch);

    // A handler may cancel this touch or begin another, so the state is settled before any of them runs.
    const Receivers receivers = receivers_;
    if (touch.isOver()) {
        touch_.reset();
        receivers_ = {};
    }
    for (const auto& weak : receivers.listeners) {
        const auto entry = weak.lock();
        if (entry && !entry->owner.expired()) guarded([&] { entry->listener(touch); });
    }
    // A listener may have cancelled this touch, and the target has then already heard `cancelled`;
    // it must not get the older step after that.
    if (touch.isOver() || touch_) deliver(receivers.target.lock(), touch);
}

void TouchDispatcher::letAncestorsTakeOver(const Touch& touch) {
    const Ref<Node> holder = receivers_.target.lock();
    // The cast cannot throw: a target is stored only after it has passed a `TouchTarget` cast.
    if (!holder || dynamic_cast<const TouchTarget&>(*holder).keepsTouch(touch)) return;
    for (Node* ancestor = holder->parent(); ancestor != nullptr; ancestor = ancestor->parent()) {
        const auto* candidate = dynamic_cast<const TouchTarget*>(ancestor);
        if (candidate == nullptr || !candidate->takesOverTouch(touch)) continue;
        receivers_.target = ancestor->ref();
        // At `began` the holder has not heard of the touch yet, so there is nothing to cancel.
        // Later on, the ancestor receives this `moved` without a `began` before it.
        if (touch.phase != TouchPhase::began) {
            deliver(holder, {TouchPhase::cancelled, touch.point, touch.start, touch.previous});
        }
        return;
    }
}

}  // namespace reef
