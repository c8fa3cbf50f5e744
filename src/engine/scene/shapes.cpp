/*
 * Breaks each shape into pieces of four corners and one colour, kept in one list in the node's
 * space. The geometry is worked out once, on adding; `draw` then transforms the corners and tints
 * the colours, in the order of adding.
 */
#include "engine/scene/shapes.h"

#include <cmath>
#include <numbers>

#include "engine/scene/brush.h"

namespace reef {

void Shapes::addRect(const Rect& rect, Color color) {
    pieces_.push_back(
        {{rect.origin(), {rect.right(), rect.y}, {rect.right(), rect.top()}, {rect.x, rect.top()}}, color});
}

void Shapes::addLine(Vec2 from, Vec2 to, Color color, float width) {
    // A line without length has no direction, and the next step would divide by zero.
    if (from == to) return;
    // Half the width, square to the line: from (0, 0) to (10, 0) with a width of 2 it is (0, 1).
    const Vec2 side = Vec2{from.y - to.y, to.x - from.x} * (width / 2 / distance(from, to));
    pieces_.push_back({{from - side, to - side, to + side, from + side}, color});
}

void Shapes::addCurve(Vec2 from, Vec2 control, Vec2 to, int pieces, Color color, float width) {
    Vec2 last = from;
    for (int piece = 1; piece <= pieces; ++piece) {
        const float t = static_cast<float>(piece) / static_cast<float>(pieces);
        // At the last piece `t` is exactly 1, so the curve ends on `to`. Halfway, the weights are
        // 0.25, 0.5 and 0.25.
        const Vec2 next = from * ((1 - t) * (1 - t)) + control * (2 * t * (1 - t)) + to * (t * t);
        addLine(std::exchange(last, next), next, color, width);
    }
}

void Shapes::addCircle(Vec2 center, float radius, Color color, int sides) {
    const auto corner = [&](int i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(sides);
        return center + Vec2{std::cos(angle), std::sin(angle)} * radius;
    };
    // Each piece is a triangle: a quad whose last corner is its first.
    for (int i = 0; i < sides; ++i) pieces_.push_back({{center, corner(i), corner(i + 1), center}, color});
}

void Shapes::draw(Renderer& renderer, const DrawState& state) {
    const Brush brush = brushOf(*this, state);
    for (const Piece& piece : pieces_) {
        const Pixel color = premultiplied(tinted(piece.color, brush.color));
        Quad& quad = renderer.addQuad({.program = brush.program});
        for (std::size_t i = 0; i < quad.size(); ++i) quad[i] = {brush.world.apply(piece.corners[i]), {}, color};
    }
}

}  // namespace reef
