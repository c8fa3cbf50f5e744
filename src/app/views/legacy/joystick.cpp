/*
 * Turns a drag into an angle and reports it to a listener. Touches arrive from the joystick
 * itself, from a parent in which it floats, or from an owner that calls handleTouch;
 * handleTouchMove converts the first two into local points, and all end in handleTouch, which
 * keeps the touch state. The stick's rest position is recorded at the first touch, and later
 * angles and resets are measured from it.
 */
#include "app/views/legacy/joystick.h"

#include <algorithm>
#include <cmath>

#include "engine/time/device_clock.h"
#include "engine/ui/button.h"

namespace reef::legacy {

Joystick::Joystick(JoystickParams params) : params_(std::move(params)) {
    // A missing pressed picture falls back on the one at rest, so a touch never swaps in an empty
    // name.
    if (params_.press.empty()) params_.press = params_.normal;
    if (params_.backgroundPress.empty()) params_.backgroundPress = params_.background;
}

void Joystick::onCreate() {
    setBackgroundImage(params_.background);
    // The size comes from the ground's picture and must be set before the stick is placed, since
    // the centre and the radius below derive from it.
    Widget::setSize(Skin(params_.background).size());
    setScale(params_.normalScale);
    setAnchor(anchor::CENTER);

    stick_ = &add<Button>(params_.normal, params_.press);
    stick_->setName(params_.name);
    stick_->setPosition(size().center() + params_.center);
    stick_->setTouchEnabled(false);
    // A ground 200 wide with a stick 60 wide gives 200 / 2 - 60 = 40.
    maxStickRadius_ = params_.maxStickRadius > 0 ? params_.maxStickRadius : size().width / 2 - stick_->size().width;
    least_ = size().center();

    if (params_.parent != nullptr) {
        // With isMultiTouch no handler is attached here, and the owner has to forward the touches.
        if (!params_.isMultiTouch) params_.parent->onTouch([this](const TouchEvent& event) { handleTouchMove(event); });
    } else if (!params_.isMultiTouch) {
        onTouch([this](const TouchEvent& event) { handleTouchMove(event); }, true);
    } else {
        setTouchEnabled(true);
    }
    setOpacity(0);
}

void Joystick::handleTouchMove(const TouchEvent& event) {
    std::optional<Vec2> point;
    if (event.phase == TouchPhase::began && params_.parent != nullptr) {
        // Floating: the joystick comes to the finger, never closer to the left and bottom edges than half its size.
        const Vec2 at = params_.parent->toLocal(event.point);
        // With a ground of 200 by 200, a finger at (30, 300) puts the joystick at (100, 300).
        setPosition(std::max(at.x, least_.x), std::max(at.y, least_.y));
        point = startMove_.value_or(stick_->position());
    } else if (event.phase == TouchPhase::began || event.phase == TouchPhase::moved) {
        point = toLocal(event.point);
    }
    handleTouch(event.phase, point);
}

bool Joystick::handleTouch(TouchPhase phase, std::optional<Vec2> point) {
    if (!enabled_) return false;
    switch (phase) {
        case TouchPhase::began: {
            if (touching_) return false;
            touching_ = true;
            setOpacity(OPAQUE);
            setScale(1);
            setBackgroundImage(params_.backgroundPress);
            preTime_ = deviceClock().now();
            // Recorded once and before the stick moves; taken later, it could be a dragged
            // position instead of the rest.
            if (!startMove_) startMove_ = stick_->position();
            std::optional<float> angle;
            if (params_.parent != nullptr) {
                stick_->setPosition(size().center());
            } else if (point) {
                angle = placeStick(*point);
            }
            tell(phase, angle);
            return true;
        }
        case TouchPhase::moved: {
            std::optional<float> angle;
            // The stick moves before the interval is checked, so the picture follows the finger
            // even when the listener is not told.
            if (params_.canMove && point) angle = placeStick(*point);
            const double now = deviceClock().now();
            // Without an interval every move is told, even two within one reading of the clock.
            if (params_.minInterval > 0 && now - preTime_ <= params_.minInterval) return true;
            preTime_ = now;
            tell(phase, angle);
            return true;
        }
        case TouchPhase::ended:
        case TouchPhase::cancelled:
            rest();
            // The listener is told while isTouching() still returns true.
            tell(phase, std::nullopt);
            touching_ = false;
            setOpacity(0);
            return true;
    }
    return true;
}

float Joystick::placeStick(Vec2 point) {
    const Vec2 rest = startMove_.value_or(stick_->position());
    const float angle = std::atan2(point.y - rest.y, point.x - rest.x);
    // The stick sits at the full radius however near the finger is: only direction counts. With a
    // rest of (100, 100), a radius of 40 and a point at (150, 100), the angle is 0 and the stick
    // goes to (134, 100).
    stick_->setPosition(rest.x + maxStickRadius_ * std::cos(angle) - STICK_OFFSET_X,
                        rest.y + maxStickRadius_ * std::sin(angle));
    return angle;
}

void Joystick::rest() {
    if (startMove_) stick_->setPosition(*startMove_);
    setScale(params_.normalScale);
    setBackgroundImage(params_.background);
}

void Joystick::resetStick(TouchPhase phase) {
    rest();
    tell(phase, std::nullopt);
}

void Joystick::tell(TouchPhase phase, std::optional<float> angle) const {
    if (params_.listener) params_.listener(phase, angle);
}

Widget* Joystick::getWidgetByName(std::string_view name) {
    if (name.empty()) return nullptr;
    for (const auto& child : children()) {
        // A match that is not a Widget counts as none, and the search moves on to the next child.
        if (auto* found = dynamic_cast<Widget*>(child->findChild(name))) return found;
    }
    return nullptr;
}

void Joystick::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (enabled || !touching_) return;
    // Cleared before the listener is told, so a listener that disables the joystick again returns
    // at the check above and hears no second end.
    touching_ = false;
    setOpacity(0);
    tell(TouchPhase::ended, std::nullopt);
}

}  // namespace reef::legacy
