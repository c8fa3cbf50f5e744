#pragma once

#include <string_view>
#include <vector>

#include "engine/render/sprite_frame.h"
#include "engine/scene/node.h"

namespace reef {

/// A ribbon along the places where this node has been in its parent, thinning and fading with their age. The
/// picture's left edge lies at the tail and its right edge at the head; the node's colour tints it.
class Trail : public Node {
public:
    /// A place counts once it is `minSegment` points from the last one.
    Trail(float fadeSeconds, float minSegment, float width, std::string_view image);

    /// Forgets the way so far, so that the next stroke is not joined to the last.
    void reset();
    bool empty() const { return points_.size() < 2; }

protected:
    void onEnter() override;
    void onExit() override { cancel(ticker_); }
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Point {
        Vec2 position;
        /// From 1 down to 0.
        float life = 1;
    };

    void update(float seconds);

    float fadeSeconds_;
    float minSegment_;
    float width_;
    SpriteFramePtr frame_;
    std::vector<Point> points_;
    TimerHandle ticker_ = TimerHandle::NONE;
};

}  // namespace reef
