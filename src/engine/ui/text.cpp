/*
 * Shows words by wrapping a Label, which does the setting and drawing, in a widget that takes part
 * in sizing and layout. Changes to the text, style or box end in fitContent, which calls measure
 * to bring the label's box and the widget's size into line. The label is not a child, so draw must
 * hand it the widget's colour and program and visit it itself.
 */
#include "engine/ui/text.h"

#include <cmath>

#include "engine/render/program_cache.h"
#include "engine/render/renderer.h"
#include "engine/text/label.h"

namespace reef {

Text::Text(std::string_view text, TextStyle style) : label_(create<Label>(text, std::move(style))) {
    label_->setAnchor(anchor::BOTTOM_LEFT);
    fitContent();
}

const std::string& Text::text() const {
    return label_->text();
}

void Text::setText(std::string_view text) {
    label_->setText(text);
    fitContent();
}

const TextStyle& Text::style() const {
    return label_->style();
}

void Text::setStyle(TextStyle style) {
    label_->setStyle(std::move(style));
    fitContent();
}

void Text::setFontSize(float size) {
    label_->setFontSize(size);
    fitContent();
}

// Colour does not change the size of the words, so nothing is measured again.
void Text::setTextColor(Color color) {
    label_->setTextColor(color);
}

void Text::setOutline(Color color, float width) {
    TextStyle changed = style();
    changed.outline = TextOutline{color, width};
    setStyle(std::move(changed));
}

void Text::setShadow(const TextShadow& shadow) {
    TextStyle changed = style();
    changed.shadow = shadow;
    setStyle(std::move(changed));
}

const TextBox& Text::box() const {
    return label_->box();
}

void Text::setBox(const TextBox& box) {
    label_->setBox(box);
    // Comes after the label has the box, so that measure finds the sizes equal and does not set
    // the box a second time.
    setSize(box.size);
}

Size Text::textSize() const {
    return label_->textSize();
}

void Text::rasteriseAhead(std::string_view characters) const {
    // The lengths of the transform's two axes give the scale on the screen whatever the rotation:
    // a quarter turn at double size has a = 0 and b = 2, which gives 2.
    const Affine world = worldTransform();
    label_->rasteriseAhead(characters, {std::hypot(world.a, world.b), std::hypot(world.c, world.d)},
                           renderer().pixelsPerPoint());
}

bool Text::overflows() const {
    return label_->overflows();
}

float Text::letterSize() const {
    return label_->letterSize();
}

std::vector<std::size_t> Text::wrapPoints() const {
    return label_->wrapPoints();
}

Ref<Widget> Text::createCopy() const {
    const auto copy = create<Text>(text(), style());
    copy->setBox(box());
    return copy;
}

Size Text::measure(Size fixed) {
    // A size given through setSize reaches the label here; skipping an equal one spares it a
    // needless new box.
    if (fixed != box().size) {
        TextBox resized = box();
        resized.size = fixed;
        label_->setBox(resized);
    }
    return label_->size();
}

void Text::draw(Renderer& renderer, const DrawState& state) {
    label_->setColor(color());
    label_->setProgramState(isDimmed() ? programs().sharedState(ProgramCache::GREY) : programState());
    label_->visit(renderer, state);
}

}  // namespace reef
