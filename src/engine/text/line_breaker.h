#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace reef {

/// The characters [begin, end) of one line. Blanks at which the line was wrapped belong to no line.
struct TextLine {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
};

/// Stands for a picture within a text. A line may break on either side of it.
inline constexpr char32_t INLINE_OBJECT = 0xFFFC;

constexpr bool isControlCharacter(char32_t c) {
    return c < U' ' || (c >= 0x7F && c < 0xA0);
}

/// Whether a line may end between two characters: after a blank or a hyphen, and around Chinese characters, but never
/// beside a no-break space, nor so that closing punctuation starts a line or opening punctuation ends one.
bool canBreakBetween(char32_t before, char32_t after);

/// Cuts `text` into lines at every '\n' and, when `maxWidth` is positive, wherever it would grow wider than that.
/// `advances` holds the width of each character. A word wider than a line is cut, and a line takes at least one
/// character. There is always at least one line.
///
/// Chinese and Japanese are written without blanks, so a line may end between any two of their characters; it still
/// avoids ending inside a word, wherever the line has another place to end: a word of two to six of them that
/// `joinedWords` names, an ordinal (第一), or else one of two to four as a dictionary finds them, and it leaves no last
/// letter alone on its line ("吗？"). Less firmly, it keeps a number with the unit after it ("500元", "100 倍炮") and a
/// date whole, with its time ("2025年6月25日", "2025-06-11 21:00:00"). A no-break space never ends a line.
std::vector<TextLine> breakLines(std::u32string_view text, std::span<const float> advances, float maxWidth,
                                 std::span<const std::u32string> joinedWords = {});

/// Reads a list of words that lines keep whole: one a line, blank lines and lines starting with '#' passed over.
std::vector<std::u32string> parseJoinedWords(std::string_view list);

}  // namespace reef
