/*
 * Packs glyph pictures onto square texture pages and remembers where each font and shape went. A
 * miss is rasterised, given its rim and written to a shelf, with a new page begun when no shelf
 * fits. Only the newest page takes glyphs.
 */
#include "engine/text/glyph_atlas.h"

namespace reef {
namespace {

/// The clear rim around each glyph, which keeps its edge smooth when it is turned or scaled.
constexpr int RIM = 1;
constexpr int SHELF_HEIGHT_STEP = 4;

Image whiteImage(const Coverage& coverage) {
    Image image({coverage.width + 2 * RIM, coverage.height + 2 * RIM});
    for (int y = 0; y < coverage.height; ++y) {
        for (int x = 0; x < coverage.width; ++x) {
            const uint8_t ink = coverage.pixels[y * coverage.width + x];
            // Ink fills alpha as well as colour, so half ink is 128 in all four channels.
            image.at(x + RIM, y + RIM) = {ink, ink, ink, ink};
        }
    }
    return image;
}

}  // namespace

GlyphImage GlyphAtlas::image(const Font& font, const GlyphShape& shape) {
    const std::pair key{&font, shape};
    if (const auto found = images_.find(key); found != images_.end()) return found->second;
    GlyphImage image = store(font.rasterise(shape));
    // Entered only after `store`, which may empty `images_` when it starts a page.
    images_.emplace(key, image);
    return image;
}

GlyphImage GlyphAtlas::store(const Coverage& coverage) {
    // With the rim, a side may have at most 1022 pixels of ink; a larger glyph gets no page, like
    // one without ink.
    if (coverage.pixels.empty() || std::max(coverage.width, coverage.height) + 2 * RIM > PAGE_SIDE) return {};
    Image patch = whiteImage(coverage);
    const PixelSize size = patch.size();
    Shelf& shelf = shelfFor(size);
    const int x = std::exchange(shelf.used, shelf.used + size.width);
    page_->write(x, shelf.y, std::move(patch));

    const auto uv = [](int pixels) { return static_cast<float>(pixels) / PAGE_SIDE; };
    // The lower edge lies a rim below the ink: with top 10 and 12 rows, the patch is 14 high and
    // starts at 10 + 1 - 14 = -3.
    return {.page = page_,
            .uv = {uv(x), uv(shelf.y), uv(x + size.width), uv(shelf.y + size.height)},
            .bounds = {static_cast<float>(coverage.left - RIM), static_cast<float>(coverage.top + RIM - size.height),
                       static_cast<float>(size.width), static_cast<float>(size.height)}};
}

GlyphAtlas::Shelf& GlyphAtlas::shelfFor(PixelSize size) {
    // Rounds up to a multiple of 4, so patches 13 and 15 high share a shelf of 16.
    const int height = (size.height + SHELF_HEIGHT_STEP - 1) / SHELF_HEIGHT_STEP * SHELF_HEIGHT_STEP;
    for (Shelf& shelf : shelves_) {
        if (shelf.height == height && shelf.used + size.width <= PAGE_SIDE) return shelf;
    }
    const int y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
    if (page_ && y + height <= PAGE_SIDE) return shelves_.emplace_back(Shelf{y, height});
    startPage();
    return shelves_.emplace_back(Shelf{0, height});
}

void GlyphAtlas::startPage() {
    if (pageCount_ == MAX_PAGES) {
        images_.clear();
        pageCount_ = 0;
    }
    page_ = Texture::blank({PAGE_SIDE, PAGE_SIDE});
    ++pageCount_;
    shelves_.clear();
}

}  // namespace reef
