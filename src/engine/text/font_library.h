#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/bitmap_font.h"
#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"

namespace reef {

/// The fonts in use, each read once from the search paths, and the atlas that their glyphs share. A font that is
/// missing or damaged is an error that names its file.
class FontLibrary {
public:
    /// Where the words that lines keep whole are listed (see `breakLines`): those kept by hand, and the short names
    /// and captions that the build takes from the text tables. Without the files there are none.
    static constexpr std::string_view JOINED_WORDS = "text/joined_words.txt";
    static constexpr std::string_view GAME_WORDS = "text/game_words.txt";

    const Font& font(std::string_view file);
    const std::vector<std::u32string>& joinedWords();
    std::shared_ptr<const BitmapFont> bitmapFont(std::string_view file);
    GlyphAtlas& atlas() { return atlas_; }

private:
    std::map<std::string, Font, std::less<>> fonts_;
    std::map<std::string, std::shared_ptr<const BitmapFont>, std::less<>> bitmapFonts_;
    GlyphAtlas atlas_;
    std::optional<std::vector<std::u32string>> joinedWords_;
};

FontLibrary& fonts();

}  // namespace reef
