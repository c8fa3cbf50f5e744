/*
 * Steps a sprite through its frames by gathered frame time, from a timer that runs between onEnter
 * and onExit.
 */
#include "app/views/common_view/sprite_frame_animation.h"

#include "engine/scene/sprite.h"

namespace reef {

SpriteFrameAnimation::SpriteFrameAnimation(std::vector<SpriteFramePtr> frames, float delay, bool loop)
    : frames_(std::move(frames)), delay_(delay), loop_(loop) {}

void SpriteFrameAnimation::onCreate() {
    sprite_ = &add<Sprite>(frames_.at(0));
    sprite_->setAnchor(anchor::BOTTOM_LEFT);
    setSize(sprite_->size());
    setCascadeOpacity(true);
}

void SpriteFrameAnimation::onEnter() {
    timer_ = everyFrame([this](float dt) { advance(dt); });
}

void SpriteFrameAnimation::advance(float dt) {
    if (finished_) return;
    gathered_ += dt;
    if (gathered_ < delay_) return;
    // The remainder is carried over: with a delay of 0.2, a step of 0.25 leaves 0.05 for the next
    // frame. One call moves on by one frame at most.
    gathered_ -= delay_;
    index_ = (index_ + 1) % frames_.size();
    finished_ = index_ == 0 && !loop_;
    sprite_->setFrame(frames_[index_]);
}

}  // namespace reef
