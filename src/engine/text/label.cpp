/*
 * Keeps a text's layout in step with its text, style and box, and draws it through a painter.
 * Changes that can move glyphs go through `layOut`, which also resizes the node; a new colour only
 * invalidates the painter.
 */
#include "engine/text/label.h"

#include "engine/base/strings.h"
#include "engine/scene/brush.h"
#include "engine/text/text_painter.h"

namespace reef {

Label::Label(std::string_view text, TextStyle style, TextBox box)
    : text_(text), style_(std::move(style)), box_(box), painter_(std::make_unique<TextPainter>()) {
    setAnchor(anchor::CENTER);
    layOut();
}

// Defined here because destroying the painter needs the full `TextPainter` type.
Label::~Label() = default;

void Label::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    layOut();
}

void Label::setStyle(TextStyle style) {
    style_ = std::move(style);
    layOut();
}

void Label::setFontSize(float size) {
    style_.size = size;
    layOut();
}

void Label::setTextColor(Color color) {
    style_.color = color;
    painter_->invalidate();
}

void Label::setBox(const TextBox& box) {
    box_ = box;
    layOut();
}

void Label::draw(Renderer& renderer, const DrawState& state) {
    painter_->draw(renderer, brushOf(*this, state), layout_, style_);
}

void Label::rasteriseAhead(std::string_view characters, Vec2 scale, Vec2 window) const {
    // A temporary painter and a layout without the box leave the label's own untouched.
    TextPainter().rasteriseAhead(layOutText(characters, style_), style_, scale, window);
}

std::vector<std::size_t> Label::wrapPoints() const {
    const std::u32string characters = decodeUtf8(text_);
    std::vector<std::size_t> points;
    for (const TextLine& line : layout_.lines) {
        // A line begun by a newline is no wrap: in "ab\ncd" the second line begins at 3, after the
        // newline at 2.
        if (line.begin > 0 && characters[line.begin - 1] != U'\n') points.push_back(line.begin);
    }
    return points;
}

void Label::layOut() {
    layout_ = layOutText(text_, style_, box_);
    painter_->invalidate();
    setSize(layout_.size);
}

}  // namespace reef
