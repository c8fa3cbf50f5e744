/*
 * Lays out the whole text, then gives each character a node where its glyph stood. Each new layout
 * replaces all the letters, so positions set from outside are lost and nodes taken from `letter`
 * must be fetched again.
 */
#include "engine/text/letter_label.h"

#include <optional>

#include "engine/base/strings.h"
#include "engine/text/label.h"
#include "engine/text/text_layout.h"

namespace reef {

LetterLabel::LetterLabel(std::string_view text, TextStyle style) : text_(text), style_(std::move(style)) {
    setAnchor(anchor::CENTER);
    setCascadeOpacity(true);
}

// The constructor makes no letters; they first appear here or through a setter.
void LetterLabel::onCreate() {
    layOut();
}

void LetterLabel::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    layOut();
}

void LetterLabel::setStyle(TextStyle style) {
    style_ = std::move(style);
    layOut();
}

void LetterLabel::layOut() {
    for (Node* letter : letters_) letter->removeFromParent();
    letters_.clear();
    const std::u32string characters = decodeUtf8(text_);
    const TextLayout whole = layOutText(text_, style_);
    setSize(whole.size);

    // Where each character's glyph begins; blanks take the place of whatever follows them.
    std::vector<std::optional<Vec2>> pens(characters.size());
    for (const PlacedGlyph& glyph : whole.glyphs) {
        if (glyph.character < pens.size()) pens[glyph.character] = glyph.pen;
    }
    // Trailing blanks have nothing after them, so they stand at the right end of the text, on the
    // last glyph's baseline.
    std::optional<Vec2> next = Vec2{whole.size.width, whole.glyphs.empty() ? 0 : whole.glyphs.back().pen.y};
    for (std::size_t at = characters.size(); at-- > 0;) {
        if (pens[at])
            next = pens[at];
        else
            pens[at] = next;
    }

    for (std::size_t at = 0; at < characters.size(); ++at) {
        const std::string character = encodeUtf8(characters.substr(at, 1));
        const TextLayout alone = layOutText(character, style_);
        if (alone.glyphs.empty()) {
            // A blank still gets a node, which keeps letter indices equal to character indices.
            auto& blank = add<Node>();
            blank.setPosition(*pens[at]);
            letters_.push_back(&blank);
            continue;
        }
        // A letter's own label is placed so that its glyph lands where the whole line has it.
        auto& letter = add<Node>();
        letter.setPosition(*pens[at]);
        auto& picture = letter.add<Label>(character, style_);
        picture.setAnchor(anchor::BOTTOM_LEFT);
        // Cancels the glyph's offset within its own layout: a pen at (2, 5) puts the label at (-2,
        // -5), so the glyph starts at the letter node's origin.
        picture.setPosition(-alone.glyphs.front().pen);
        letters_.push_back(&letter);
    }
}

}  // namespace reef
