#pragma once

#include <map>
#include <utility>

#include "engine/render/quad.h"
#include "engine/render/texture.h"
#include "engine/text/font.h"

namespace reef {

/// A glyph's picture on a page of the atlas.
struct GlyphImage {
    /// None for a glyph without ink.
    TexturePtr page;
    UvRect uv;
    /// In pixels from the pen, y upward.
    Rect bounds;
};

/// Keeps the glyphs of all fonts, sizes and effects on shared pages, in white, so that texts of any colour draw in one
/// batch. When the last page is full the atlas starts afresh; the old pages live on for as long as a text shows them.
class GlyphAtlas {
public:
    static constexpr int PAGE_SIDE = 1024;
    static constexpr int MAX_PAGES = 4;

    /// Rasterises the shape on first use.
    GlyphImage image(const Font& font, const GlyphShape& shape);
    size_t glyphCount() const { return images_.size(); }

private:
    /// A strip of the page that is filled from the left with glyphs of about its height.
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };

    GlyphImage store(const Coverage& coverage);
    Shelf& shelfFor(PixelSize size);
    void startPage();

    std::map<std::pair<const Font*, GlyphShape>, GlyphImage> images_;
    TexturePtr page_;
    int pageCount_ = 0;
    std::vector<Shelf> shelves_;
};

}  // namespace reef
