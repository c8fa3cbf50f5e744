/*
 * Holds the text, caret and selection of a one-line input, without drawing or reading any device.
 * The selection is the span between the caret and the anchor, in either order, and is empty when
 * they meet. Edits finish with moveCaret, which keeps the caret within the text and, unless
 * selecting, brings the anchor to it.
 */
#include "engine/ui/text_editor.h"

#include "engine/text/line_breaker.h"

namespace reef {
namespace {

constexpr std::u32string_view PHONE_SIGNS = U" +-*#()";

}  // namespace

void TextEditor::setText(std::u32string text) {
    text_ = std::move(text);
    if (maxLength_ > 0 && text_.size() > maxLength_) text_.resize(maxLength_);
    moveCaret(text_.size(), false);
}

void TextEditor::setWholeText(std::u32string text) {
    text_ = std::move(text);
    moveCaret(text_.size(), false);
}

void TextEditor::setMaxLength(size_t length) {
    maxLength_ = length;
    // Setting the text again applies the new limit to what is already there; it also moves the
    // caret to the end and drops the selection.
    setText(text_);
}

void TextEditor::moveCaret(size_t position, bool select) {
    caret_ = std::min(position, text_.size());
    if (!select) anchor_ = caret_;
}

void TextEditor::selectAll() {
    anchor_ = 0;
    caret_ = text_.size();
}

size_t TextEditor::previous(bool word) const {
    size_t at = caret_ > 0 ? caret_ - 1 : 0;
    while (word && at > 0 && !canBreakBetween(text_[at - 1], text_[at])) --at;
    return at;
}

size_t TextEditor::next(bool word) const {
    size_t at = std::min(caret_ + 1, text_.size());
    while (word && at < text_.size() && !canBreakBetween(text_[at - 1], text_[at])) ++at;
    return at;
}

bool TextEditor::insert(std::u32string_view typed) {
    // The work is done on a copy, so that a text refused in full leaves even the selection in
    // place. With a limit of 5, typing "xyz" over the selected "d" of "abcd" gives "abcxy" and
    // returns false.
    std::u32string edited = text_;
    edited.erase(selectionBegin(), selectionEnd() - selectionBegin());
    size_t at = selectionBegin();
    bool whole = true;
    for (const char32_t character : typed) {
        // The mode is asked before the limit, so characters that it refuses never count as left
        // out.
        if (!accepts(character, edited)) continue;
        if (maxLength_ > 0 && edited.size() >= maxLength_) {
            whole = false;
            break;
        }
        edited.insert(at++, 1, character);
    }
    if (at == selectionBegin()) return whole;
    text_ = std::move(edited);
    moveCaret(at, false);
    return whole;
}

void TextEditor::eraseTo(size_t position) {
    // Without a selection, one is made from the caret to the position, so both cases share the
    // removal below.
    if (!hasSelection()) moveCaret(position, true);
    const size_t begin = selectionBegin();
    text_.erase(begin, selectionEnd() - begin);
    moveCaret(begin, false);
}

bool TextEditor::accepts(char32_t character, std::u32string_view others) const {
    const bool digit = character >= U'0' && character <= U'9';
    switch (mode_) {
        case InputMode::numeric: return digit;
        // The selection has already been taken out of `others`, so a selected point can be typed
        // over. Pasting "1.2.3" into an empty field gives "1.23".
        case InputMode::decimal: return digit || (character == U'.' && others.find(U'.') == others.npos);
        case InputMode::phoneNumber: return digit || PHONE_SIGNS.find(character) != PHONE_SIGNS.npos;
        case InputMode::url: return character >= U' ' && character <= U'~';
        case InputMode::singleLine: break;
    }
    return !isControlCharacter(character);
}

}  // namespace reef
