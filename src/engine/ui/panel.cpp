#include "engine/ui/panel.h"

#include <algorithm>

#include "engine/render/drawing.h"

namespace reef {

Panel::Panel(Size size) {
    setAnchor(anchor::BOTTOM_LEFT);
    setSize(size);
}

void Panel::setBackgroundGradient(Color top, Color bottom) {
    look_.top = top;
    look_.bottom = bottom;
}

void Panel::setFlow(std::optional<Flow> flow) {
    look_.flow = flow;
    layOut();
}

void Panel::setMinimumSize(Size size) {
    look_.minimum = size;
    fitContent();
    layOut();
}

bool Panel::clipsAway(Vec2 point) const {
    return look_.clipping && !localBounds().contains(toLocal(point));
}

Ref<Widget> Panel::createCopy() const {
    const auto copy = create<Panel>();
    copyLookTo(*copy);
    return copy;
}

Size Panel::atLeastMinimum(Size size) const {
    return {std::max(size.width, look_.minimum.width), std::max(size.height, look_.minimum.height)};
}

Size Panel::measure(Size fixed) {
    return atLeastMinimum(sizeOr(fixed, look_.flow ? look_.flow->extent(*this) : Size{}));
}

void Panel::arrangeChildren() {
    if (!look_.flow) return Widget::arrangeChildren();
    // Shares are of the size that does not depend on the children, or the two would chase each other.
    resizeChildren(look_.flow->inner(atLeastMinimum(fixedSize())));
    fitContent();
    look_.flow->arrange(*this);
}

void Panel::onChildrenChanged() {
    if (look_.flow) layOut();
}

void Panel::draw(Renderer& renderer, const DrawState& state) {
    if (look_.top.a > 0 || look_.bottom.a > 0)
        fillGradient(renderer, brush(state), localBounds(), look_.top, look_.bottom);
    look_.image.draw(renderer, brush(state), localBounds());
}

void Panel::drawSubtree(Renderer& renderer, const DrawState& own, const DrawState& forChildren) {
    if (!look_.clipping) return Widget::drawSubtree(renderer, own, forChildren);
    const ScissorScope clip(renderer, own.transform, localBounds());
    Widget::drawSubtree(renderer, own, forChildren);
}

}  // namespace reef
