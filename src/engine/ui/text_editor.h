#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace reef {

/// The kind of text that a box asks for. It decides which characters the player can enter.
enum class InputMode {
    singleLine,
    /// Digits.
    numeric,
    /// Digits and one decimal point.
    decimal,
    /// Digits, blanks and + - * # ( ).
    phoneNumber,
    /// ASCII.
    url,
};

/// One line of text with a caret and a selection. Positions and the limit count characters, not bytes.
class TextEditor {
public:
    const std::u32string& text() const { return text_; }
    /// Takes any text, cut to the limit, and puts the caret at its end.
    void setText(std::u32string text);
    /// The same without the cut: the limit is only for what is typed, and typing adds nothing to a text beyond it.
    void setWholeText(std::u32string text);
    /// 0 lifts the limit.
    void setMaxLength(size_t length);
    size_t maxLength() const { return maxLength_; }
    void setInputMode(InputMode mode) { mode_ = mode; }
    InputMode inputMode() const { return mode_; }

    size_t caret() const { return caret_; }
    size_t selectionBegin() const { return std::min(caret_, anchor_); }
    size_t selectionEnd() const { return std::max(caret_, anchor_); }
    bool hasSelection() const { return caret_ != anchor_; }
    std::u32string selection() const { return text_.substr(selectionBegin(), selectionEnd() - selectionBegin()); }

    /// With `select`, the selection reaches from where it began to the new position; without, it is dropped.
    void moveCaret(size_t position, bool select);
    void selectAll();
    /// The position one character, or one word, from the caret.
    size_t previous(bool word) const;
    size_t next(bool word) const;

    /// Puts what the mode and the limit allow of `typed` in place of the selection. A wholly refused text changes
    /// nothing. False when the limit left out a character that the mode would take.
    bool insert(std::u32string_view typed);
    /// Removes the selection or, without one, what lies between the caret and `position`.
    void eraseTo(size_t position);

private:
    bool accepts(char32_t character, std::u32string_view others) const;

    std::u32string text_;
    size_t caret_ = 0;
    /// The other end of the selection.
    size_t anchor_ = 0;
    size_t maxLength_ = 0;
    InputMode mode_ = InputMode::singleLine;
};

}  // namespace reef
