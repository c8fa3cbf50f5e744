#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/ui/panel.h"

namespace reef {

class Button;
struct TouchEvent;

namespace legacy {

/// The phase of a touch and, while the stick is held off its rest, its direction in radians from the x axis.
using JoystickListener = std::function<void(TouchPhase phase, std::optional<float> angle)>;

struct JoystickParams {
    /// Sprite frames: the stick at rest and pressed, and the ground at rest and pressed.
    std::string normal;
    std::string press;
    std::string background;
    std::string backgroundPress;
    JoystickListener listener;
    float normalScale = 1;
    /// 0 for half the ground's width less the stick's.
    float maxStickRadius = 0;
    /// The owner forwards touches to `handleTouch` itself.
    bool isMultiTouch = false;
    /// Whether the stick follows the finger once the touch has begun.
    bool canMove = true;
    /// Seconds that must pass between two reported moves.
    double minInterval = 0;
    /// The stick's rest, from the ground's centre.
    Vec2 center;
    std::string name = "btnStick";
    /// When given, the joystick floats in it: it takes the touches of its whole area and jumps to where each begins.
    Widget* parent = nullptr;
};

/// An on-screen stick that reports the direction in which it is dragged. It is invisible until touched.
class Joystick : public Panel {
public:
    /// The stick stands this far left of the point on its circle.
    static constexpr float STICK_OFFSET_X = 6;

    explicit Joystick(JoystickParams params);

    /// For an owner that forwards touches: the point in the joystick's own space. False for a touch that it does not
    /// take: any while disabled, and a new one while another is under way.
    bool handleTouch(TouchPhase phase, std::optional<Vec2> point);
    using Panel::handleTouch;
    /// Disabling ends a touch under way, which the listener hears as `ended`.
    void setEnabled(bool enabled);
    bool isTouching() const { return touching_; }
    Button& getStickWidget() const { return *stick_; }
    /// A widget of that name at any depth below the joystick; null for none, or for no name.
    Widget* getWidgetByName(std::string_view name);
    float maxStickRadius() const { return maxStickRadius_; }
    /// Puts the stick back at rest, as the end of a touch does, and tells the listener of `phase` without an angle; the
    /// touch goes on.
    void resetStick(TouchPhase phase);

protected:
    void onCreate() override;

private:
    void handleTouchMove(const TouchEvent& event);
    /// Puts the stick on its circle towards the point, and gives the angle.
    float placeStick(Vec2 point);
    void tell(TouchPhase phase, std::optional<float> angle) const;
    void rest();

    JoystickParams params_;
    Button* stick_ = nullptr;
    float maxStickRadius_ = 0;
    bool enabled_ = true;
    bool touching_ = false;
    double preTime_ = 0;
    std::optional<Vec2> startMove_;
    Vec2 least_;
};

}  // namespace legacy
}  // namespace reef
