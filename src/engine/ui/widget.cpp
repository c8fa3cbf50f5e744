/*
 * Gives scene nodes touch handling, sizes that fit their content and rules for placing children. A
 * touch enters at handleTouch, which updates the highlight, and notify passes it to the subclass,
 * then to the listener and tap handler. Sizes go from fitContent through measure to the node,
 * whose onResize lays out the children; two flags keep these steps from repeating without end.
 */
#include "engine/ui/widget.h"

#include <algorithm>
#include <utility>

#include "engine/base/error.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/render/program_cache.h"
#include "engine/scene/brush.h"

namespace reef {
namespace {

// One hook shared by all widgets, created at its first use.
Widget::TapHook& tapHook() {
    static Widget::TapHook hook;
    return hook;
}

}  // namespace

Widget::Widget() {
    setAnchor(anchor::CENTER);
    setCascadeOpacity(true);
}

void Widget::onTouch(TouchListener listener, bool isNotScale) {
    touchListener_ = std::move(listener);
    setTouchEnabled(true);
    if (isNotScale) setPressScale(1);
}

void Widget::onTap(std::function<void()> handler) {
    tapHandler_ = std::move(handler);
    setTouchEnabled(true);
}

void Widget::setTapHook(TapHook hook) {
    tapHook() = std::move(hook);
}

TouchListener Widget::getTouchListener() {
    if (!touchListener_ && !tapHandler_) return {};
    // The weak reference lets the returned listener outlive the widget; calls made after that do
    // nothing.
    return [weak = std::weak_ptr(ref<Widget>())](const TouchEvent& event) {
        if (const auto self = weak.lock()) self->notify(event);
    };
}

bool Widget::hitTest(Vec2 point) const {
    if (!isShown() || !localBounds().contains(toLocal(point))) return false;
    // A point inside the widget can still be cut off by a clipping ancestor, so the whole chain is
    // asked.
    for (const Node* ancestor = parent(); ancestor != nullptr; ancestor = ancestor->parent()) {
        if (ancestor->clipsAway(point)) return false;
    }
    return true;
}

bool Widget::acceptsTouchAt(Vec2 point) const {
    return isTouchEnabled() && isEnabled() && hitTest(point);
}

void Widget::handleTouch(const Touch& touch) {
    // Set before the scene check, so that a widget already taken out does not stay pressed.
    highlighted_ = !touch.isOver() && acceptsTouchAt(touch.point);
    // What the handlers refer to may have gone with the screen that the widget was taken from.
    if (!isInScene()) return;
    Touch heard = touch;
    // Handlers hear a touch that does not complete as cancelled, so no tap follows. The change is
    // made to a copy, and the caller's touch stays as it was.
    if (touch.phase == TouchPhase::ended && !completesTouch(touch)) heard.phase = TouchPhase::cancelled;
    notify(heard);
}

void Widget::notify(const Touch& touch) {
    // Needed here too, since the function from getTouchListener calls notify without going through
    // acceptsTouchAt.
    if (!isTouchEnabled() || !isEnabled()) return;
    // The widget reacts first, so that the handlers find its new state, such as a slider's new
    // percentage.
    onTouched(touch);
    // Copies, because a handler may replace itself.
    const auto listener = touchListener_;
    const auto tap = tapHandler_;
    if (listener) listener(TouchEvent{touch, this});
    if (tap && touch.phase == TouchPhase::ended) tap();
    if ((listener || tap) && touch.phase == TouchPhase::ended && tapHook()) {
        const auto hook = tapHook();
        hook(*this);
    }
    if (touch.phase == TouchPhase::began && (listener || tap) && touches().trace()) {
        touches().trace()(*this, touch.start);
    }
}

void Widget::setVisible(bool visible) {
    if (visible == isVisible()) return;
    Node::setVisible(visible);
    tellParentOfChange();
}

void Widget::setSize(Size size) {
    fixedSize_ = size;
    fitContent();
}

// Each side is decided alone, and 0 or less means unset: a fixed 120 by 0 with content of 80 by 30
// gives 120 by 30.
Size Widget::sizeOr(Size fixed, Size content) {
    return {fixed.width > 0 ? fixed.width : content.width, fixed.height > 0 ? fixed.height : content.height};
}

void Widget::fitContent() {
    const Size size = measure(fixedSize_);
    // Tells onResize that this size was measured; otherwise it would be taken for a fixed one and
    // the widget would stop following its content.
    fitting_ = true;
    Node::setSize(size);
    fitting_ = false;
}

void Widget::onResize() {
    // A size that was set through the node's interface is a fixed one too.
    if (!std::exchange(fitting_, false)) setSize(size());
    layOut();
}

// Applies the placement now and keeps its lasting form for later layouts. The child is resized
// before it is moved, so the move sees its new size.
void Widget::place(Node& child, const Placement& placement) {
    if (child.parent() != this) fail("\"{}\" cannot place \"{}\", which is not its child", name(), child.name());
    rulesFor(child).placement = placement.lasting();
    placement.resize(child, size());
    placement.move(child, size());
    onChildrenChanged();
}

void Widget::layOut() {
    // Resizing a child can resize this widget, whose pass is then already under way.
    if (std::exchange(layingOut_, true)) return;
    // Must come before the arranging, which uses each rule's node without checking that it still
    // exists.
    std::erase_if(rules_, [this](const ChildRules& rules) {
        const auto node = rules.node.lock();
        return !node || node->parent() != this;
    });
    guarded([this] { arrangeChildren(); });
    layingOut_ = false;
}

void Widget::arrangeChildren() {
    // All children are resized before the first is moved, as in place.
    resizeChildren(size());
    for (const ChildRules& rules : rules_) {
        if (rules.placement) rules.placement->move(*rules.node.lock(), size());
    }
}

void Widget::resizeChildren(Size area) {
    for (const ChildRules& rules : rules_) {
        if (rules.placement) rules.placement->resize(*rules.node.lock(), area);
    }
}

Widget::ChildRules& Widget::rulesFor(Node& child) {
    const auto found =
        std::ranges::find_if(rules_, [&](const auto& rules) { return rules.node.lock().get() == &child; });
    return found != rules_.end() ? *found : rules_.emplace_back(ChildRules{.node = child.ref()});
}

const Widget::ChildRules* Widget::findRules(const Node& child) const {
    const auto found =
        std::ranges::find_if(rules_, [&](const auto& rules) { return rules.node.lock().get() == &child; });
    return found != rules_.end() ? &*found : nullptr;
}

void Widget::addTimeline(Action timeline) {
    // Stored first, because the next line moves the timeline away.
    state_.timelines.push_back(timeline);
    runAction(std::move(timeline));
}

Brush Widget::brush(const DrawState& state) const {
    Brush paint = brushOf(*this, state);
    if (isDimmed()) paint.program = programs().sharedState(ProgramCache::GREY).get();
    return paint;
}

void Widget::drawSubtree(Renderer& renderer, const DrawState& own, const DrawState& forChildren) {
    if (!highlighted_ || state_.pressScale == 1) return Node::drawSubtree(renderer, own, forChildren);
    const float factor = state_.pressScale;
    // Keeps the centre in place: at a factor of 0.9, a width of 100 shifts by 5, and 50 * 0.9 + 5
    // is 50 again. Only the drawing shrinks; the size and the touch area stay.
    const Vec2 shift = size().center() * (1 - factor);
    const Affine pressed = own.transform * Affine{factor, 0, 0, factor, shift.x, shift.y};
    Node::drawSubtree(renderer, {pressed, own.opacity}, {pressed, forChildren.opacity});
}

Widget* widgetAt(Vec2 point) {
    // Null when the target is no widget or there is none.
    return dynamic_cast<Widget*>(touches().targetAt(point));
}

}  // namespace reef
