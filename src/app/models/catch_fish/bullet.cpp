#include "app/models/catch_fish/bullet.h"

namespace reef {
namespace {

constexpr double HALF_TURN = std::numbers::pi;
constexpr double FULL_TURN = 2 * HALF_TURN;
/// What is left of a frame's way below this many points is dropped.
constexpr double LEAST_DISTANCE = 1;
constexpr double NO_MOVEMENT = 1e-9;

/// Shortens a step so that it ends on the edge that it would reach, and tells whether it meets one.
bool cutAtEdge(double from, double& step, double extent) {
    if (from + step > 0 && from + step < extent) return false;
    step = from + step <= 0 ? -from : extent - from;
    return true;
}

}  // namespace

Bullet::Bullet(double speed, double radian, Vec2 start) : speed_(speed), x_(start.x), y_(start.y) {
    turnTo(radian);
}

void Bullet::update(double dt) {
    for (double left = speed_ * dt; left > LEAST_DISTANCE;) left -= pass(left);
}

double Bullet::pass(double distance) {
    double dx = distance * cos_;
    double dy = -distance * sin_;
    const bool meetsSide = cutAtEdge(x_, dx, SCREEN_SIZE.width);
    const bool meetsTopOrBottom = cutAtEdge(y_, dy, SCREEN_SIZE.height);
    x_ += dx;
    y_ += dy;
    const double covered = std::sqrt(dx * dx + dy * dy);

    // A shot along an edge runs into the corner, where mirroring would never get it out again.
    if (meetsSide && meetsTopOrBottom && covered < NO_MOVEMENT) {
        turnTo(radian_ + HALF_TURN);
    } else if (meetsTopOrBottom) {
        turnTo(FULL_TURN - radian_);
    } else if (meetsSide) {
        turnTo(HALF_TURN - radian_);
    }
    return covered;
}

void Bullet::turnTo(double radian) {
    radian_ = std::fmod(radian, FULL_TURN);
    if (radian_ < 0) radian_ += FULL_TURN;
    cos_ = std::cos(radian_);
    sin_ = std::sin(radian_);
}

}  // namespace reef
