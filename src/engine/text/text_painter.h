#pragma once

#include <vector>

#include "engine/render/drawing.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace reef {

/// Draws one laid-out text. A text at rest is rasterised at exactly the size it has in the window and set on whole
/// pixels. While its scale is changing it borrows the nearest doubling of the window's size instead, so an animation
/// rasterises each glyph once or twice and not once a frame.
class TextPainter {
public:
    /// To be called whenever the layout or the style has changed.
    void invalidate() { rasterScale_ = {}; }
    void draw(Renderer& renderer, Brush brush, const TextLayout& layout, const TextStyle& style);
    /// Rasterises the glyphs that `draw` will want for the layout at this scale on the screen, at rest and moving, so
    /// that the frame that first shows them finds them in the atlas.
    void rasteriseAhead(const TextLayout& layout, const TextStyle& style, Vec2 scale, Vec2 window);

private:
    /// One pass over all glyphs. Lengths are in points.
    struct Layer {
        Color color;
        Vec2 offset;
        float spread = 0;
        float blur = 0;
    };

    struct Stamp {
        TexturePtr page;
        UvRect uv;
        Rect area;
        Color color;
    };

    void rasterise(const TextLayout& layout, const TextStyle& style);
    void addLayer(const TextLayout& layout, bool bold, const Layer& layer);

    std::vector<Stamp> stamps_;
    /// The pixels per point that the stamps were made for.
    Vec2 rasterScale_;
    /// The node's scale on the screen when it was last drawn.
    Vec2 lastScale_{1, 1};
};

}  // namespace reef
