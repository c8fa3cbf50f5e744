/*
 * Turns touches along a progress bar into a percentage and draws a knob at that point. A touch
 * goes through acceptsTouchAt to onTouched, which stores the value in the base class; draw reads
 * it back from there. The change handler runs for touches alone, not for setPercent calls from a
 * program.
 */
#include "engine/ui/slider.h"

#include <algorithm>

#include "engine/render/drawing.h"

namespace reef {

Slider::Slider(std::string_view filling, Slice slice) : ProgressBar(filling, slice) {
    setTouchEnabled(true);
    setPercent(0);
}

void Slider::setKnob(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    knob_ = Skin(normal);
    pressedKnob_ = Skin(pressed);
    disabledKnob_ = Skin(disabled);
}

// With a 200 by 10 bar and a 40 by 30 knob, the reach runs from -20 to 220 across and from -10 to
// 20 in height, so the knob can be caught at either end.
bool Slider::acceptsTouchAt(Vec2 point) const {
    const Size knob = knob_.size();
    const float height = std::max(size().height, knob.height);
    const Rect reach{-knob.width / 2, (size().height - height) / 2, size().width + knob.width, height};
    return isTouchEnabled() && isEnabled() && reach.contains(toLocal(point));
}

Ref<Widget> Slider::createCopy() const {
    const auto copy = create<Slider>();
    copyBarTo(*copy);
    copy->knob_ = knob_;
    copy->pressedKnob_ = pressedKnob_;
    copy->disabledKnob_ = disabledKnob_;
    return copy;
}

void Slider::onTouched(const Touch& touch) {
    if (touch.phase == TouchPhase::cancelled || size().width <= 0) return;
    const float before = percent();
    // Rounding comes before the comparison below, so a drag within one whole percent does not call
    // the handler.
    setPercent(std::round(toLocal(touch.point).x / size().width * FULL));
    if (const auto handler = changeHandler_; handler && percent() != before) handler(percent());
}

void Slider::draw(Renderer& renderer, const DrawState& state) {
    ProgressBar::draw(renderer, state);
    const Skin* knob = &knob_;
    if (isHighlighted() && !pressedKnob_.isEmpty()) knob = &pressedKnob_;
    // Checked last, so a dimmed slider shows the disabled knob even while it is highlighted.
    if (isDimmed() && !disabledKnob_.isEmpty()) knob = &disabledKnob_;
    const Vec2 corner = Vec2{size().width * percent() / FULL, size().height / 2} - knob->size().center();
    knob->draw(renderer, brush(state), {corner.x, corner.y, knob->size().width, knob->size().height});
}

}  // namespace reef
