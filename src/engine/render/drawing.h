#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite_frame.h"

namespace reef {

/// How a picture is laid on: where its node stands, and in what colour, program and blending.
struct Brush {
    Affine world;
    Color color;
    const ProgramState* program = nullptr;
    BlendMode blend = BlendMode::normal;
};

/// Stretches the picture over `area`; a negative width or height mirrors it.
void drawFrame(Renderer& renderer, const Brush& brush, const SpriteFrame& frame, const Rect& area);

/// Stretches `part` of the picture, in points from its bottom left corner, over `area`.
void drawFramePart(Renderer& renderer, const Brush& brush, const SpriteFrame& frame, const Rect& part,
                   const Rect& area);

/// Fills `area`, stretching only the picture's `centre` (in points from its top left corner; the middle third when
/// empty). In an area too small for them, the borders shrink.
void drawNineSlice(Renderer& renderer, const Brush& brush, const SpriteFrame& frame, const Rect& centre,
                   const Rect& area);

/// Fills `area` with the brush's colour.
void fillRect(Renderer& renderer, const Brush& brush, const Rect& area);

/// Fills `area` with a vertical gradient, tinted by the brush's colour.
void fillGradient(Renderer& renderer, const Brush& brush, const Rect& area, Color top, Color bottom);

}  // namespace reef
