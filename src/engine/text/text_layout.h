#pragma once

#include <string_view>
#include <vector>

#include "engine/text/font.h"
#include "engine/text/line_breaker.h"
#include "engine/text/text_style.h"

namespace reef {

struct PlacedGlyph {
    GlyphId glyph = 0;
    /// The left end of the glyph's baseline, from the bottom left corner of the box.
    Vec2 pen;
    /// Which character of the text it shows, counted from 0. Blanks and line breaks have no glyph.
    std::size_t character = 0;
};

/// A text set in its box, in points.
struct TextLayout {
    const Font* font = nullptr;
    /// The style's size, or less where the text was shrunk to fit.
    float fontSize = 0;
    /// What the lines take.
    Size textSize;
    /// The box, with the text's own measure on a side that was left open.
    Size size;
    int lineCount = 0;
    /// Indices of the characters of the text.
    std::vector<TextLine> lines;
    std::vector<PlacedGlyph> glyphs;

    bool overflows() const;
};

/// Also the way to measure a text without making a label of it.
TextLayout layOutText(std::string_view text, const TextStyle& style, const TextBox& box = {});

}  // namespace reef
