#pragma once

#include "engine/base/geometry.h"

namespace reef {

/// The motion of a shot in room space: straight on at a fixed speed, bouncing off the four edges for ever.
class Bullet {
public:
    Bullet() = default;
    Bullet(double speed, double radian, Vec2 start);

    void update(double dt);

    /// From 0 to 2π.
    double getRadian() const { return radian_; }
    Vec2 getPosition() const { return {static_cast<float>(x_), static_cast<float>(y_)}; }

private:
    /// Moves as far as the next edge at most, and gives the distance covered.
    double pass(double distance);
    void turnTo(double radian);

    double speed_ = 0;
    double radian_ = 0;
    double cos_ = 1;
    double sin_ = 0;
    double x_ = 0;
    double y_ = 0;
};

}  // namespace reef
