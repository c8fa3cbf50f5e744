#pragma once

#include <map>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/render/sprite_frame.h"

namespace reef {

/// Letters that were drawn beforehand, each a part of a picture.
struct BitmapFont {
    struct Letter {
        SpriteFramePtr page;
        /// Where the letter lies in the page, from its bottom left corner.
        Rect part;
        /// From the pen, at the bottom of the line, to the letter's bottom left corner.
        Vec2 offset;
        float advance = 0;
    };

    /// Reads the BMFont text format; the pages lie beside `file`. Fails with the file and line of what is wrong.
    static BitmapFont parse(std::string_view file, std::string_view text);
    /// A picture of equal cells, row by row from the top, that holds `first` and the characters after it.
    static BitmapFont fromGrid(const SpriteFramePtr& picture, Size cell, char32_t first);

    float lineHeight = 0;
    std::unordered_map<char32_t, Letter> letters;
    std::map<std::pair<char32_t, char32_t>, float> kernings;
};

}  // namespace reef
