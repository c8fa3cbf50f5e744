/*
 * Draws a sector of a picture by cutting its stored content one quarter turn at a time. For each
 * quarter that the share reaches, `draw` takes the content within it, `cut` removes what lies
 * beyond the hand, and `drawPolygon` turns the rest into quads. All cutting is done in the
 * picture's own unstretched coordinates; the brush's transform brings in the node's size.
 */
#include "engine/scene/radial_progress.h"

#include <algorithm>
#include <array>

#include "engine/scene/brush.h"

namespace reef {
namespace {

constexpr float FULL = 100;
constexpr int QUARTERS = 4;

/// What is left of a rectangle after one straight cut.
struct Polygon {
    // Cutting off a single corner leaves the most: three old corners and two crossings.
    std::array<Vec2, 5> corners;
    std::size_t count = 0;
};

// Sine comes first, so 0 turns points up and 0.25 points right.
Vec2 handAt(float turns) {
    return {std::sin(turns * 2 * PI), std::cos(turns * 2 * PI)};
}

/// The part of `box` that lies on the side of the line through `pivot` to which `normal` points.
Polygon cut(const Rect& box, Vec2 pivot, Vec2 normal) {
    const std::array<Vec2, 4> corners{box.origin(), {box.right(), box.y}, {box.right(), box.top()}, {box.x, box.top()}};
    // Positive on the kept side and zero on the line itself, which counts as kept.
    const auto side = [&](Vec2 p) { return (p.x - pivot.x) * normal.x + (p.y - pivot.y) * normal.y; };
    Polygon polygon;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 from = corners[i];
        const Vec2 to = corners[(i + 1) % corners.size()];
        if (side(from) >= 0) polygon.corners[polygon.count++] = from;
        if ((side(from) >= 0) != (side(to) >= 0)) {
            // The crossing divides the edge by the two distances: with 3 and -1 it lies 0.75 of
            // the way along. As one is negative and the other not, the divisor is never zero.
            polygon.corners[polygon.count++] = from + (to - from) * (side(from) / (side(from) - side(to)));
        }
    }
    return polygon;
}

void drawPolygon(Renderer& renderer, const Brush& brush, const SpriteFrame& frame, const Polygon& polygon) {
    const auto vertex = [&](std::size_t corner) {
        // Past the end the last corner repeats, which makes a triangle a valid quad.
        const Vec2 point = polygon.corners[std::min(corner, polygon.count - 1)];
        return Vertex{brush.world.apply(point), frame.uvAt(point), premultiplied(brush.color)};
    };
    // A fan from corner 0, two triangles to a quad: five corners give 0-1-2-3 and 0-3-4-4. Fewer
    // than three corners draw nothing.
    for (std::size_t i = 1; i + 1 < polygon.count; i += 2) {
        renderer.addQuad({frame.texture.get(), brush.program}, {vertex(0), vertex(i), vertex(i + 1), vertex(i + 2)});
    }
}

}  // namespace

RadialProgress::RadialProgress(SpriteFramePtr frame) : frame_(std::move(frame)) {
    setAnchor(anchor::CENTER);
    if (frame_) setSize(frame_->size);
}

void RadialProgress::setPercentage(float percentage) {
    // Written so that NaN, which fails the comparison, also becomes 0.
    percentage_ = percentage > 0 ? std::min(percentage, FULL) : 0;
}

// Quarter by quarter, because a sheet holds only the frame's content and the sector must be cut to that.
void RadialProgress::draw(Renderer& renderer, const DrawState& state) {
    if (!frame_ || frame_->content.width <= 0 || frame_->content.height <= 0) return;
    Brush brush = brushOf(*this, state);
    brush.world = brush.world * Affine{size().width / frame_->size.width, 0, 0, size().height / frame_->size.height};
    const Vec2 centre = frame_->size.center();
    const float direction = reversed_ ? -1 : 1;
    const float turns = percentage_ / FULL;
    // At 30 percent the bound is 1.2, so quarters 0 and 1 are visited.
    for (int quarter = 0; static_cast<float>(quarter) < turns * QUARTERS; ++quarter) {
        const float start = static_cast<float>(quarter) / QUARTERS;
        // The diagonal of the quarter; the signs of its parts tell which quarter of the picture to
        // take.
        const Vec2 middle = handAt(direction * (start + 0.5f / QUARTERS));
        const Rect box = frame_->content.intersection(
            {middle.x > 0 ? centre.x : 0, middle.y > 0 ? centre.y : 0, centre.x, centre.y});
        if (box.width <= 0 || box.height <= 0) continue;
        // A quarter turn behind the hand, and so square to its edge, pointing into the sector. At
        // 30 percent the second quarter gets 0.05 turns. In a full quarter it points along the
        // starting edge, and the cut takes nothing away.
        const Vec2 behindHand = handAt(direction * (std::min(turns, start + 1.0f / QUARTERS) - 1.0f / QUARTERS));
        drawPolygon(renderer, brush, *frame_, cut(box, centre, behindHand));
    }
}

}  // namespace reef
