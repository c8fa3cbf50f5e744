#pragma once

#include <array>
#include <cstdint>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/render/image.h"

namespace reef {

class ProgramState;
class Texture;

enum class BlendMode : std::uint8_t { normal, additive };

/// What a quad is drawn with. Texture and program must live until the frame is finished.
struct Material {
    /// None draws the plain vertex colour.
    Texture* texture = nullptr;
    /// None multiplies texture and vertex colour.
    const ProgramState* program = nullptr;
    BlendMode blend = BlendMode::normal;

    bool operator==(const Material&) const = default;
};

struct Vertex {
    /// In design points on the screen.
    Vec2 position;
    /// From (0, 0), the texture's top left corner, to (1, 1).
    Vec2 uv;
    Pixel color;
};

/// Four corners in order round the edge. A triangle gives its last corner twice.
using Quad = std::array<Vertex, 4>;

/// The texture coordinates of a rectangle's four sides.
struct UvRect {
    float left = 0;
    float top = 0;
    float right = 1;
    float bottom = 1;
};

/// The rectangle of that size at the origin.
constexpr Rect rectOf(Size size) {
    return {0, 0, size.width, size.height};
}

constexpr Color tinted(Color color, Color tint) {
    return {scaleChannel(color.r, tint.r), scaleChannel(color.g, tint.g), scaleChannel(color.b, tint.b),
            scaleChannel(color.a, tint.a)};
}

constexpr Pixel premultiplied(Color color) {
    if (color.a == 255) return {color.r, color.g, color.b, color.a};
    return {scaleChannel(color.r, color.a), scaleChannel(color.g, color.a), scaleChannel(color.b, color.a), color.a};
}

/// Makes `quad` the rectangle `area` as `world` places it, from its bottom left corner counter-clockwise.
inline void placeQuad(Quad& quad, const Affine& world, const Rect& area, const UvRect& uv, Pixel color) {
    const Vec2 origin = world.apply(Vec2{area.x, area.y});
    const Vec2 across{world.a * area.width, world.b * area.width};
    const Vec2 up{world.c * area.height, world.d * area.height};
    quad[0] = {origin, {uv.left, uv.bottom}, color};
    quad[1] = {origin + across, {uv.right, uv.bottom}, color};
    quad[2] = {origin + across + up, {uv.right, uv.top}, color};
    quad[3] = {origin + up, {uv.left, uv.top}, color};
}

}  // namespace reef
