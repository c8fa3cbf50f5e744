#include "engine/ui/scroll_axis.h"

#include <algorithm>
#include <cmath>

namespace reef {
namespace {

/// The share of a finger's way that content follows beyond its end.
constexpr float OVERSCROLL_GIVE = 0.4f;
/// Speed falls to 1/e in this many seconds: inside the range, and beyond it.
constexpr float COAST_TIME = 0.33f;
constexpr float BRAKE_TIME = 0.03f;
constexpr float SPRING_SECONDS = 0.3f;
constexpr float STOP_SPEED = 15;
constexpr float MAX_SPEED = 4000;

}  // namespace

float ScrollAxis::clamped(float offset) const {
    return std::clamp(offset, 0.f, range_);
}

float ScrollAxis::offset() const {
    return state_ == State::resting || !bounces_ ? clamped(offset_) : offset_;
}

float ScrollAxis::speed() const {
    return state_ == State::coasting ? std::abs(velocity_) : 0;
}

void ScrollAxis::drag(float distance) {
    // The finger's own way, of which only a share shows beyond the ends.
    const float shown = offset();
    const float pulled = clamped(shown) + (shown - clamped(shown)) / OVERSCROLL_GIVE + distance;
    offset_ = clamped(pulled) + (pulled - clamped(pulled)) * OVERSCROLL_GIVE;
    state_ = State::held;
}

void ScrollAxis::release(float velocity) {
    offset_ = offset();
    velocity_ = std::clamp(velocity, -MAX_SPEED, MAX_SPEED);
    state_ = State::coasting;
    if (offset_ != clamped(offset_)) glideTo(offset_, SPRING_SECONDS);
}

void ScrollAxis::glideTo(float target, float seconds) {
    glide_ = {.from = offset(), .to = clamped(target), .seconds = seconds};
    offset_ = seconds > 0 ? glide_.from : glide_.to;
    state_ = seconds > 0 ? State::gliding : State::resting;
}

bool ScrollAxis::advance(float seconds) {
    if (state_ == State::coasting) {
        coast(seconds);
    } else if (state_ == State::gliding) {
        glide(seconds);
    }
    if (state_ == State::resting) offset_ = clamped(offset_);
    return state_ == State::coasting || state_ == State::gliding;
}

void ScrollAxis::coast(float seconds) {
    const bool beyond = offset_ != clamped(offset_);
    const float time = beyond ? BRAKE_TIME : COAST_TIME;
    const float kept = std::exp(-seconds / time);
    // However long the frame, it carries no farther beyond the end than braking would.
    const float overshoot = std::abs(velocity_) * BRAKE_TIME;
    const float moved = offset_ + velocity_ * time * (1 - kept);
    offset_ = beyond ? moved : std::clamp(moved, -overshoot, range_ + overshoot);
    velocity_ *= kept;

    const bool outside = offset_ != clamped(offset_);
    if (std::abs(velocity_) < STOP_SPEED || (outside && !bounces_)) {
        glideTo(offset_, outside && bounces_ ? SPRING_SECONDS : 0);
    }
}

void ScrollAxis::glide(float seconds) {
    glide_.elapsed += seconds;
    const float left = std::max(1 - glide_.elapsed / glide_.seconds, 0.f);
    offset_ = glide_.to + (glide_.from - glide_.to) * left * left * left;
    if (left == 0) state_ = State::resting;
}

}  // namespace reef
