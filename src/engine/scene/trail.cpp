/*
 * Records where the node has been and draws a ribbon through those places. Each frame `update`
 * ages the points, drops the dead ones and adds the present position when it is far enough from
 * the last, so the list runs from the oldest point to the newest. `draw` joins neighbouring points
 * with quads that share their edges.
 */
#include "engine/scene/trail.h"

#include <algorithm>
#include <array>

#include "engine/scene/brush.h"

namespace reef {

Trail::Trail(float fadeSeconds, float minSegment, float width, std::string_view image)
    : fadeSeconds_(fadeSeconds), minSegment_(minSegment), width_(width), frame_(findImage(image)) {
    constexpr std::size_t USUAL_POINTS = 64;
    points_.reserve(USUAL_POINTS);
}

void Trail::reset() {
    points_.clear();
}

void Trail::onEnter() {
    ticker_ = everyFrame([this](float seconds) { update(seconds); });
}

void Trail::update(float seconds) {
    // Life is a share of the fade time: with 0.5 seconds to fade, a frame of 0.1 takes 0.2.
    for (Point& point : points_) point.life -= seconds / fadeSeconds_;
    // Negated so that a NaN life also drops its point.
    std::erase_if(points_, [](const Point& point) { return !(point.life > 0); });
    // An empty list starts again at the present place. The test for a changed position keeps a
    // resting node from adding equal points when `minSegment_` is 0; `draw` needs neighbours that
    // differ to find a direction.
    if (points_.empty() ||
        (points_.back().position != position() && distance(points_.back().position, position()) >= minSegment_)) {
        points_.push_back({position()});
    }
}

void Trail::draw(Renderer& renderer, const DrawState& state) {
    // At least two points from here on, so `last` is not zero where it divides.
    if (empty() || !frame_ || parent() == nullptr) return;
    const Brush brush = brushOf(*this, state);
    // The points are in the parent's space, so the node's own transform must not be applied to
    // them.
    const Affine toScreen = parent()->worldTransform();
    const std::size_t last = points_.size() - 1;

    // The ribbon's lower and upper edge at one point.
    const auto edges = [&](std::size_t i) {
        const Point& point = points_[i];
        // From the previous point to the next, which smooths the bends; the two ends use their
        // single neighbour.
        Vec2 along = points_[std::min(i + 1, last)].position - points_[i > 0 ? i - 1 : 0].position;
        // Where the way doubles back exactly, its neighbours coincide.
        if (along == Vec2{}) along = point.position - points_[i - 1].position;
        // The head comes to a point, like a blade.
        const float width = i == last ? 0 : width_ * std::sqrt(point.life);
        // At a life of 0.25 the ribbon still has half its width but only a quarter of its alpha.
        const Vec2 side = Vec2{-along.y, along.x} * (width / 2 / along.length());
        const float u = std::lerp(frame_->uv.left, frame_->uv.right, static_cast<float>(i) / static_cast<float>(last));
        const Pixel color = premultiplied(brush.color.withAlpha(static_cast<std::uint8_t>(brush.color.a * point.life)));
        return std::array{Vertex{toScreen.apply(point.position - side), {u, frame_->uv.bottom}, color},
                          Vertex{toScreen.apply(point.position + side), {u, frame_->uv.top}, color}};
    };
    auto from = edges(0);
    for (std::size_t i = 1; i <= last; ++i) {
        const auto to = edges(i);
        renderer.addQuad({frame_->texture.get(), brush.program}, {from[0], to[0], to[1], from[1]});
        from = to;
    }
}

}  // namespace reef
