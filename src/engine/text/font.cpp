#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>

#include "engine/base/error.h"
#include "engine/text/line_breaker.h"

namespace reef {
namespace {

/// FreeType counts in 64ths of a pixel.
constexpr int UNITS_PER_STEP = 64 / GlyphShape::STEPS_PER_PIXEL;
/// What bold adds to every stroke, as a fraction of the font size. Level strokes gain less: Chinese characters stack
/// many of them.
constexpr float BOLD_STEM = 0.04f;
constexpr float BOLD_BAR = 0.016f;

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};

template <class Handle, auto release>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Releaser<release>>;
using OwnedGlyph = Owned<FT_Glyph, FT_Done_Glyph>;

/// Runs one of the FreeType calls that put a new glyph in the place of the old one.
template <class Change>
bool transform(OwnedGlyph& glyph, Change change) {
    FT_Glyph changed = glyph.get();
    if (change(&changed) != 0) return false;
    if (changed != glyph.get()) glyph.reset(changed);
    return true;
}

Coverage coverageOf(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    Coverage coverage{glyph.left, glyph.top, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
    for (int row = 0; row < coverage.height; ++row) {
        const uint8_t* first = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
        coverage.pixels.insert(coverage.pixels.end(), first, first + coverage.width);
    }
    return coverage;
}

/// Adds `inner` to the larger `outer`. A stroked border alone leaves holes where it crosses itself.
void unite(Coverage& outer, const Coverage& inner) {
    for (int row = 0; row < inner.height; ++row) {
        const int y = row + outer.top - inner.top;
        for (int column = 0; column < inner.width; ++column) {
            const int x = column + inner.left - outer.left;
            if (x < 0 || y < 0 || x >= outer.width || y >= outer.height) continue;
            uint8_t& pixel = outer.pixels[y * outer.width + x];
            pixel = static_cast<uint8_t>(std::min(255, pixel + inner.pixels[row * inner.width + column]));
        }
    }
}

}  // namespace

struct Font::Face {
    std::string bytes;
    Owned<FT_Library, FT_Done_FreeType> library;
    Owned<FT_Face, FT_Done_Face> face;
    Owned<FT_Stroker, FT_Stroker_Done> stroker;

    float toEm(FT_Long fontUnits) const { return static_cast<float>(fontUnits) / face->units_per_EM; }

    /// Puts the shape's outline into the face's glyph slot.
    bool load(const GlyphShape& shape) const {
        const FT_Pos width = shape.emWidth * UNITS_PER_STEP;
        const FT_Pos height = shape.emHeight * UNITS_PER_STEP;
        if (FT_Set_Char_Size(face.get(), width, height, 0, 0) != 0) return false;
        // Light hinting fits only heights to the grid, which leaves the widths as they were measured.
        if (FT_Load_Glyph(face.get(), shape.glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return false;
        FT_Outline& outline = face->glyph->outline;
        if (shape.bold) {
            FT_Outline_EmboldenXY(&outline, static_cast<FT_Pos>(width * BOLD_STEM),
                                  static_cast<FT_Pos>(height * BOLD_BAR));
        }
        FT_Outline_Translate(&outline, shape.shift * UNITS_PER_STEP, 0);
        return outline.n_points > 0;
    }

    /// Draws the loaded outline: filled, or with a `spread` as a band of that radius along its edge.
    Coverage draw(int spread) const {
        FT_Glyph copy = nullptr;
        if (FT_Get_Glyph(face->glyph, &copy) != 0) return {};
        OwnedGlyph glyph(copy);
        if (spread > 0) {
            FT_Stroker_Set(stroker.get(), spread * UNITS_PER_STEP, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                           0);
            if (!transform(glyph, [&](FT_Glyph* g) { return FT_Glyph_Stroke(g, stroker.get(), false); })) return {};
        }
        const auto render = [](FT_Glyph* g) { return FT_Glyph_To_Bitmap(g, FT_RENDER_MODE_NORMAL, nullptr, false); };
        if (!transform(glyph, render)) return {};
        return coverageOf(*reinterpret_cast<FT_BitmapGlyph>(glyph.get()));
    }
};

Font::Font(std::string_view name, std::string bytes) : face_(std::make_unique<Face>()) {
    face_->bytes = std::move(bytes);
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) fail("cannot start FreeType for the font {}", name);
    face_->library.reset(library);

    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) fail("cannot start FreeType for the font {}", name);
    face_->stroker.reset(stroker);

    FT_Face face = nullptr;
    const auto* data = reinterpret_cast<const FT_Byte*>(face_->bytes.data());
    if (FT_New_Memory_Face(library, data, static_cast<FT_Long>(face_->bytes.size()), 0, &face) != 0) {
        fail("{} is not a font", name);
    }
    face_->face.reset(face);
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) fail("{} is not a scalable font", name);
}

Font::~Font() = default;

float Font::ascent() const {
    return face_->toEm(face_->face->ascender);
}

float Font::lineHeight() const {
    return face_->toEm(face_->face->ascender - face_->face->descender);
}

std::vector<float> Font::advances(std::u32string_view text, float size, bool bold) const {
    std::vector<float> widths(text.size());
    for (size_t at = 0; at < text.size(); ++at) {
        const Measure& character = measure(text[at]);
        if (character.advance == 0) continue;
        const float kern = at + 1 < text.size() ? kerning(character.glyph, glyph(text[at + 1])) : 0;
        widths[at] = (character.advance + kern + (bold ? BOLD_STEM : 0)) * size;
    }
    return widths;
}

Coverage Font::rasterise(const GlyphShape& shape) const {
    if (!face_->load(shape)) return {};
    Coverage coverage = face_->draw(shape.spread);
    if (shape.spread > 0) unite(coverage, face_->draw(0));
    return blurred(coverage, shape.blur / GlyphShape::STEPS_PER_PIXEL);
}

const Font::Measure& Font::measure(char32_t character) const {
    const auto [entry, isNew] = measures_.try_emplace(character);
    Measure& measure = entry->second;
    if (!isNew) return measure;
    measure.glyph = FT_Get_Char_Index(face_->face.get(), isControlCharacter(character) ? U' ' : character);
    if (isControlCharacter(character) && character != U'\t') return measure;
    FT_Fixed advance = 0;
    FT_Get_Advance(face_->face.get(), measure.glyph, FT_LOAD_NO_SCALE, &advance);
    measure.advance = face_->toEm(advance);
    return measure;
}

float Font::kerning(GlyphId left, GlyphId right) const {
    FT_Vector kern{};
    FT_Get_Kerning(face_->face.get(), left, right, FT_KERNING_UNSCALED, &kern);
    return face_->toEm(kern.x);
}

}  // namespace reef
