#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/text/bitmap_font.h"
#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"

namespace reef {

/// The fonts in use, each read once from the search paths, and the atlas that their glyphs share. A font that is
/// missing or damaged is an error that names its file.
class FontLibrary {
public:
    const Font& font(std::string_view file);
    std::shared_ptr<const BitmapFont> bitmapFont(std::string_view file);
    GlyphAtlas& atlas() { return atlas_; }

private:
    std::map<std::string, Font, std::less<>> fonts_;
    std::map<std::string, std::shared_ptr<const BitmapFont>, std::less<>> bitmapFonts_;
    GlyphAtlas atlas_;
};

FontLibrary& fonts();

}  // namespace reef
