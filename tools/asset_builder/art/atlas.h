#pragma once

#include "asset_builder/art/exports.h"

namespace reef::assets {

/// Many images packed into one.
struct Atlas {
    struct Frame {
        Area source;  ///< the whole of the image that was packed
        Area kept;    ///< what trimming left of it
        int x = 0;
        int y = 0;
    };

    Atlas(const std::vector<Image>& images, bool trim);

    Image image;
    std::vector<Frame> frames;
};

/// The frame list of a sheet whose frames have these names.
std::string frameListOf(const Atlas& atlas, const std::vector<std::string>& names, std::string_view imageName);

/// The BMFont text for an atlas of a font's cells.
std::string fontTextOf(const Atlas& atlas, const Export& font, const std::vector<Image>& cells);

}  // namespace reef::assets
