#include "engine/text/text_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/text/font_library.h"

namespace reef {
namespace {

/// Larger letters are magnified from this size, which bounds what one glyph can take of the atlas.
constexpr float MAX_EM_PIXELS = 256;
/// From this size on, a glyph that starts on a whole pixel no longer spoils the spacing.
constexpr float WHOLE_PIXEL_EM = 32;
constexpr float MAX_EFFECT_PIXELS = 48;
/// How far a moving text is magnified before it takes the next size.
constexpr float TOLERATED_MAGNIFICATION = 1.25f;
constexpr float SCALE_TOLERANCE = 1e-4f;
/// A glow's solid core and its fading rim, as fractions of the font size.
constexpr float GLOW_SPREAD = 0.06f;
constexpr float GLOW_BLUR = 0.2f;

bool sameScale(Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) < SCALE_TOLERANCE && std::abs(a.y - b.y) < SCALE_TOLERANCE;
}

Vec2 nearestDoubling(Vec2 scale) {
    const float largest = std::max({scale.x, scale.y, 1.f});
    const float doubling = std::exp2(std::ceil(std::log2(largest / TOLERATED_MAGNIFICATION)));
    return {doubling, doubling};
}

/// What a glyph is rasterised at: the window's pixels for the zoom, up to the largest size that the atlas keeps.
Vec2 pixelsPerPoint(const TextLayout& layout, Vec2 zoom, Vec2 window) {
    const float limit = MAX_EM_PIXELS / layout.fontSize;
    return {std::min(zoom.x * window.x, limit), std::min(zoom.y * window.y, limit)};
}

int toSteps(float pixels) {
    return static_cast<int>(std::lround(pixels * GlyphShape::STEPS_PER_PIXEL));
}

}  // namespace

void TextPainter::draw(Renderer& renderer, Brush brush, const TextLayout& layout, const TextStyle& style) {
    if (layout.glyphs.empty() || layout.fontSize <= 0) return;
    Affine& world = brush.world;
    const Vec2 window = renderer.pixelsPerPoint();
    const Vec2 scale{std::hypot(world.a, world.b), std::hypot(world.c, world.d)};
    const bool atRest = sameScale(scale, std::exchange(lastScale_, scale));
    if (scale.x < SCALE_TOLERANCE || scale.y < SCALE_TOLERANCE) return;

    const Vec2 wanted = pixelsPerPoint(layout, atRest ? scale : nearestDoubling(scale), window);
    if (!sameScale(wanted, rasterScale_)) {
        rasterScale_ = wanted;
        rasterise(layout, style);
    }

    if (atRest && std::abs(world.b) < SCALE_TOLERANCE) {
        world.tx = std::round(world.tx * window.x) / window.x;
        world.ty = std::round(world.ty * window.y) / window.y;
    }
    for (const Stamp& stamp : stamps_) {
        Quad& quad = renderer.addQuad({stamp.page.get(), brush.program, brush.blend});
        placeQuad(quad, world, stamp.area, stamp.uv, premultiplied(tinted(stamp.color, brush.color)));
    }
}

void TextPainter::rasteriseAhead(const TextLayout& layout, const TextStyle& style, Vec2 scale, Vec2 window) {
    if (layout.glyphs.empty() || layout.fontSize <= 0) return;
    if (scale.x < SCALE_TOLERANCE || scale.y < SCALE_TOLERANCE) return;
    for (const Vec2 zoom : {scale, nearestDoubling(scale)}) {
        const Vec2 wanted = pixelsPerPoint(layout, zoom, window);
        if (sameScale(wanted, std::exchange(rasterScale_, wanted))) continue;
        rasterise(layout, style);
        // Small letters are set on half pixels too, and a text that is set later may put any glyph on either.
        if (layout.fontSize * wanted.x >= WHOLE_PIXEL_EM) continue;
        TextLayout halfAPixelOn = layout;
        for (PlacedGlyph& placed : halfAPixelOn.glyphs) placed.pen.x += 0.5f / wanted.x;
        rasterise(halfAPixelOn, style);
    }
}

void TextPainter::rasterise(const TextLayout& layout, const TextStyle& style) {
    stamps_.clear();
    const float rim = style.outline ? style.outline->width : 0;
    if (const auto& shadow = style.shadow)
        addLayer(layout, style.bold, {shadow->color, shadow->offset, rim, shadow->blur});
    if (style.glow) {
        addLayer(layout, style.bold,
                 {*style.glow, {}, rim + GLOW_SPREAD * layout.fontSize, GLOW_BLUR * layout.fontSize});
    }
    if (rim > 0) addLayer(layout, style.bold, {style.outline->color, {}, rim});
    addLayer(layout, style.bold, {style.color});
}

void TextPainter::addLayer(const TextLayout& layout, bool bold, const Layer& layer) {
    const Vec2 scale = rasterScale_;
    const auto effectSteps = [&](float points) {
        return toSteps(std::clamp(points * (scale.x + scale.y) / 2, 0.f, MAX_EFFECT_PIXELS));
    };
    GlyphShape shape{.emWidth = toSteps(layout.fontSize * scale.x),
                     .emHeight = toSteps(layout.fontSize * scale.y),
                     .spread = effectSteps(layer.spread),
                     .blur = effectSteps(layer.blur),
                     .bold = bold};
    const float positionsPerPixel = layout.fontSize * scale.x < WHOLE_PIXEL_EM ? 2 : 1;
    const Vec2 offset{std::round(layer.offset.x * scale.x), std::round(layer.offset.y * scale.y)};

    for (const PlacedGlyph& placed : layout.glyphs) {
        const float x = std::round(placed.pen.x * scale.x * positionsPerPixel) / positionsPerPixel;
        const Vec2 pen = Vec2{std::floor(x), std::round(placed.pen.y * scale.y)} + offset;
        shape.glyph = placed.glyph;
        shape.shift = toSteps(x - std::floor(x));
        GlyphImage image = fonts().atlas().image(*layout.font, shape);
        if (!image.page) continue;
        const Rect area{(pen.x + image.bounds.x) / scale.x, (pen.y + image.bounds.y) / scale.y,
                        image.bounds.width / scale.x, image.bounds.height / scale.y};
        stamps_.push_back({std::move(image.page), image.uv, area, layer.color});
    }
}

}  // namespace reef
