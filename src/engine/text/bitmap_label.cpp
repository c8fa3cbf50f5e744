#include "engine/text/bitmap_label.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "engine/scene/brush.h"
#include "engine/text/font_library.h"
#include "engine/text/line_breaker.h"

namespace reef {
namespace {

std::vector<float> advancesOf(const BitmapFont& font, std::u32string_view text) {
    std::vector<float> advances(text.size());
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == U'\n') continue;
        advances[at] = font.letters.at(text[at]).advance;
        if (at + 1 == text.size()) break;
        const auto kerning = font.kernings.find({text[at], text[at + 1]});
        if (kerning != font.kernings.end()) advances[at] += kerning->second;
    }
    return advances;
}

}  // namespace

BitmapLabel::BitmapLabel(std::string_view fontFile, std::string_view text) : text_(text) {
    setAnchor(anchor::CENTER);
    if (!fontFile.empty()) setFont(fontFile);
}

void BitmapLabel::setFont(std::string_view fontFile) {
    useFont(fonts().bitmapFont(fontFile));
}

void BitmapLabel::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    layOut();
}

void BitmapLabel::setAlignment(HAlign alignment) {
    alignment_ = alignment;
    layOut();
}

std::string BitmapLabel::shownText() const {
    return encodeUtf8(drawableCharacters());
}

void BitmapLabel::useFont(std::shared_ptr<const BitmapFont> font) {
    font_ = std::move(font);
    layOut();
}

void BitmapLabel::draw(Renderer& renderer, const DrawState& state) {
    const Brush brush = brushOf(*this, state);
    for (const auto& [character, pen] : letters_) {
        const BitmapFont::Letter& letter = font_->letters.at(character);
        const Vec2 corner = pen + letter.offset;
        drawFramePart(renderer, brush, *letter.page, letter.part,
                      {corner.x, corner.y, letter.part.width, letter.part.height});
    }
}

std::u32string BitmapLabel::drawableCharacters() const {
    if (!font_) return {};
    std::u32string characters = decodeUtf8(text_);
    std::erase_if(characters, [this](char32_t c) { return c != U'\n' && !font_->letters.contains(c); });
    return characters;
}

void BitmapLabel::layOut() {
    if (!font_) return;
    const std::u32string characters = drawableCharacters();
    const std::vector<float> advances = advancesOf(*font_, characters);
    const std::vector<TextLine> lines = breakLines(characters, advances, 0);
    const Size extent{std::ranges::max(lines, {}, &TextLine::width).width, font_->lineHeight * lines.size()};

    letters_.clear();
    Vec2 pen{0, extent.height};
    for (const TextLine& line : lines) {
        pen = {(extent.width - line.width) * shareBefore(alignment_), pen.y - font_->lineHeight};
        for (size_t at = line.begin; at < line.end; pen.x += advances[at++]) letters_.push_back({characters[at], pen});
    }
    setSize(extent);
}

CharMapLabel::CharMapLabel(std::string_view image, Size cell, char first, std::string_view text)
    : BitmapLabel({}, text) {
    setCharMap(image, cell, first);
}

void CharMapLabel::setCharMap(std::string_view image, Size cell, char first) {
    const BitmapFont font = BitmapFont::fromGrid(findImage(image), cell, static_cast<unsigned char>(first));
    useFont(std::make_shared<const BitmapFont>(font));
}

}  // namespace reef
