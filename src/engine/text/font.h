#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/text/coverage.h"

namespace reef {

using GlyphId = uint32_t;

/// One picture of a glyph. Lengths are in quarter pixels, so that sizes that look alike share their pictures.
struct GlyphShape {
    static constexpr int STEPS_PER_PIXEL = 4;

    GlyphId glyph = 0;
    int emWidth = 0;
    int emHeight = 0;
    /// How far right of a whole pixel the pen stands.
    int shift = 0;
    /// How far the shape is grown on every side.
    int spread = 0;
    int blur = 0;
    bool bold = false;

    auto operator<=>(const GlyphShape&) const = default;
};

/// An outline font. Its measures are fractions of the font size and owe nothing to the pixel grid, so a text takes the
/// same room, and breaks at the same words, in a window of any size.
class Font {
public:
    /// Fails, naming the file, when `bytes` are not a scalable font.
    Font(std::string_view name, std::string bytes);
    ~Font();

    float ascent() const;
    float lineHeight() const;
    GlyphId glyph(char32_t character) const { return measure(character).glyph; }
    /// The width in points of each character, kerned against the next. Control characters have none.
    std::vector<float> advances(std::u32string_view text, float size, bool bold = false) const;
    /// Empty for a glyph without ink.
    Coverage rasterise(const GlyphShape& shape) const;

private:
    struct Face;
    struct Measure {
        GlyphId glyph = 0;
        float advance = 0;
    };

    const Measure& measure(char32_t character) const;
    float kerning(GlyphId left, GlyphId right) const;

    std::unique_ptr<Face> face_;
    mutable std::unordered_map<char32_t, Measure> measures_;
};

}  // namespace reef
