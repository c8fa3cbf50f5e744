#pragma once

#include <vector>

#include "engine/render/sprite_frame.h"
#include "engine/scene/node.h"

namespace reef {

class Sprite;

/// A small picture that plays its frames on its own, such as a moving icon in a rich text. It is as large as its first
/// frame. One that does not loop ends on that first frame.
class SpriteFrameAnimation : public Node {
public:
    static constexpr float DEFAULT_DELAY = 0.2f;

    /// `frames` must not be empty.
    explicit SpriteFrameAnimation(std::vector<SpriteFramePtr> frames, float delay = DEFAULT_DELAY, bool loop = true);

    /// From 1.
    int currentFrame() const { return static_cast<int>(index_) + 1; }

protected:
    void onCreate() override;
    void onEnter() override;
    void onExit() override { cancel(timer_); }

private:
    void advance(float dt);

    std::vector<SpriteFramePtr> frames_;
    float delay_;
    bool loop_;
    bool finished_ = false;
    size_t index_ = 0;
    float gathered_ = 0;
    Sprite* sprite_ = nullptr;
    TimerHandle timer_ = TimerHandle::NONE;
};

}  // namespace reef
