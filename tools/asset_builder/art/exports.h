#pragma once

#include "asset_builder/art/drawing.h"
#include "asset_builder/art/library.h"

namespace reef::assets {

/// One named result of an art file: an image, a character map or a bitmap font.
struct Export {
    std::string name;
    std::string source;
    std::string sheet;
    bool isFont = false;
    int spacing = 0;

    /// An image has one cell and no characters; otherwise there is a cell for each character.
    std::vector<Drawing> cells;
    std::u32string characters;

    std::string recipe() const;

    /// The cells side by side.
    Image image(const Cache& cache) const;
};

/// Everything that a file exports, with its variants, frames and languages spelled out.
std::vector<Export> exportsOf(const ArtFile& file, const Library& library);

}  // namespace reef::assets
