#include "engine/text/line_breaker.h"

#include <numeric>

namespace reef {
namespace {

constexpr std::u32string_view NEVER_FIRST = U"!%),.:;?]}’”…、。〉》」』】〕！％），．：；？］｝～";
constexpr std::u32string_view NEVER_LAST = U"([{‘“〈《「『【〔（［｛￥";
/// Lets a text fit a width that was itself measured from that text.
constexpr float ROUNDING_SLACK = 0.01f;

bool isBlank(char32_t c) {
    return c == U' ' || c == U'\t';
}

bool isDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

/// Scripts written without blanks: the CJK blocks, Hangul and the full-width forms.
bool isIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF) || c == INLINE_OBJECT;
}

/// The index of the first character that does not belong to the line starting at `begin`.
size_t endOfLine(std::u32string_view text, std::span<const float> advances, size_t begin, float maxWidth) {
    float width = 0;
    size_t lastBreak = begin;
    for (size_t at = begin; at < text.size(); ++at) {
        if (text[at] == U'\n') return at;
        if (at > begin && canBreakBetween(text[at - 1], text[at])) lastBreak = at;
        width += advances[at];
        if (maxWidth > 0 && width > maxWidth + ROUNDING_SLACK && at > begin && !isBlank(text[at])) {
            return lastBreak > begin ? lastBreak : at;
        }
    }
    return text.size();
}

}  // namespace

bool canBreakBetween(char32_t before, char32_t after) {
    if (isBlank(after) || NEVER_FIRST.find(after) != NEVER_FIRST.npos) return false;
    if (NEVER_LAST.find(before) != NEVER_LAST.npos) return false;
    return isBlank(before) || (before == U'-' && !isDigit(after)) || isIdeographic(before) || isIdeographic(after);
}

std::vector<TextLine> breakLines(std::u32string_view text, std::span<const float> advances, float maxWidth) {
    std::vector<TextLine> lines;
    const auto widthOf = [&](size_t begin, size_t end) {
        return std::accumulate(advances.begin() + begin, advances.begin() + end, 0.f);
    };
    for (size_t begin = 0;;) {
        const size_t next = endOfLine(text, advances, begin, maxWidth);
        const bool wrapped = next < text.size() && text[next] != U'\n';
        size_t end = next;
        if (wrapped || (maxWidth > 0 && widthOf(begin, end) > maxWidth)) {
            while (end > begin && isBlank(text[end - 1])) --end;
        }
        lines.push_back({begin, end, widthOf(begin, end)});
        if (next == text.size()) return lines;
        begin = wrapped ? next : next + 1;
    }
}

}  // namespace reef
