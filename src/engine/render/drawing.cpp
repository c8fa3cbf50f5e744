/*
 * Turns frames, nine-slices and fills into quads for the renderer. Textured shapes end in
 * `drawFramePart`, which cuts them down to the frame's `content` and adds at most one quad;
 * `drawNineSlice` calls it once per cell. Colours are premultiplied before they are stored, and a
 * brush with zero alpha adds nothing.
 */
#include "engine/render/drawing.h"

#include <algorithm>
#include <cmath>

namespace reef {
namespace {

/// The four cuts that part a length into border, middle and border.
using Cuts = std::array<float, 4>;

// For length 30, a centre at 10 of length 10 gives cuts 0, 10, 20, 30. One at 40 is clamped to an
// empty span at 30, so the cuts fall back to thirds.
Cuts sourceCuts(float length, float centreFrom, float centreLength) {
    const float from = std::clamp(centreFrom, 0.0f, length);
    const float to = std::clamp(centreFrom + centreLength, from, length);
    // A centre that misses the picture would leave a hole.
    return to > from ? Cuts{0, from, to, length} : Cuts{0, length / 3, length * 2 / 3, length};
}

Cuts targetCuts(const Cuts& source, float from, float length) {
    const float first = source[1];
    const float last = source[3] - source[2];
    // Borders keep their source size until they no longer fit, and follow the sign of a mirrored
    // area. From 0, borders of 10 and 10 in length 100 give 0, 10, 90, 100; length 10 halves them
    // to 0, 5, 5, 10; length -100 gives 0, -10, -90, -100.
    const float fit = std::copysign(first + last > std::abs(length) ? std::abs(length) / (first + last) : 1, length);
    return {from, from + first * fit, from + length - last * fit, from + length};
}

Quad& addQuad(Renderer& renderer, const Brush& brush, Texture* texture) {
    return renderer.addQuad({texture, brush.program, brush.blend});
}

}  // namespace

void drawFrame(Renderer& renderer, const Brush& brush, const SpriteFrame& frame, const Rect& area) {
    drawFramePart(renderer, brush, frame, rectOf(frame.size), area);
}

void drawFramePart(Renderer& renderer, const Brush& brush, const SpriteFrame& frame, const Rect& part,
                   const Rect& area) {
    const Rect shown = part.intersection(frame.content);
    // Only a zero area is refused, as a negative one mirrors. A positive `shown` also means that
    // `part` has a size, so the divisions below are defined.
    if (shown.width <= 0 || shown.height <= 0 || area.width == 0 || area.height == 0 || brush.color.a == 0) return;

    const Vec2 low = frame.uvAt(shown.origin());
    const Vec2 high = frame.uvAt({shown.right(), shown.top()});
    const Vec2 stretch{area.width / part.width, area.height / part.height};
    placeQuad(addQuad(renderer, brush, frame.texture.get()), brush.world,
              {area.x + (shown.x - part.x) * stretch.x, area.y + (shown.y - part.y) * stretch.y,
               shown.width * stretch.x, shown.height * stretch.y},
              {low.x, high.y, high.x, low.y}, premultiplied(brush.color));
}

void drawNineSlice(Renderer& renderer, const Brush& brush, const SpriteFrame& frame, const Rect& centre,
                   const Rect& area) {
    const Cuts sourceX = sourceCuts(frame.size.width, centre.x, centre.width);
    // The centre's y is turned to count from the other edge: frame height 30, y 5 and centre
    // height 10 give 15.
    const Cuts sourceY = sourceCuts(frame.size.height, frame.size.height - centre.y - centre.height, centre.height);
    const Cuts targetX = targetCuts(sourceX, area.x, area.width);
    const Cuts targetY = targetCuts(sourceY, area.y, area.height);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const Cuts& x, const Cuts& y) {
                return Rect{x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]};
            };
            drawFramePart(renderer, brush, frame, cell(sourceX, sourceY), cell(targetX, targetY));
        }
    }
}

void fillRect(Renderer& renderer, const Brush& brush, const Rect& area) {
    if (brush.color.a == 0) return;
    placeQuad(addQuad(renderer, brush, nullptr), brush.world, area, {}, premultiplied(brush.color));
}

void fillGradient(Renderer& renderer, const Brush& brush, const Rect& area, Color top, Color bottom) {
    if (brush.color.a == 0) return;
    Quad& quad = addQuad(renderer, brush, nullptr);
    placeQuad(quad, brush.world, area, {}, premultiplied(tinted(bottom, brush.color)));
    // `placeQuad` has given all four corners the bottom colour, so the top pair must be
    // overwritten after it.
    quad[2].color = quad[3].color = premultiplied(tinted(top, brush.color));
}

}  // namespace reef
