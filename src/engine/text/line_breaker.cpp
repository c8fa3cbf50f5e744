#include "engine/text/line_breaker.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <cstdint>
#include <memory>
#include <numeric>

#include "engine/base/strings.h"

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

/// Letters of the scripts whose words are written without blanks between them; punctuation is not among them.
bool isWordLetter(char32_t c) {
    return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x3FFFF);
}

constexpr size_t SHORTEST_WORD = 2;
constexpr size_t LONGEST_KEPT_WORD = 4;

/// The dictionary's words of `text`, as the index of the character after each, in UTF-16 offsets of `units`.
std::vector<int32_t> wordEnds(const icu::UnicodeString& units) {
    // Making the iterator loads its rules and dictionaries, so each thread keeps one.
    thread_local const std::unique_ptr<icu::BreakIterator> words = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(icu::BreakIterator::createWordInstance(icu::Locale("zh"), status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    std::vector<int32_t> ends;
    if (!words) return ends;
    words->setText(units);
    for (int32_t end = words->next(); end != icu::BreakIterator::DONE; end = words->next()) ends.push_back(end);
    return ends;
}

/// How much a line that ends before a character cuts: nothing, a number from its unit, or a short word in two.
enum class Cut : std::uint8_t { NONE, NUMBER_FROM_UNIT, WORD };

/// For each character, what a line that ended just before it would cut.
std::vector<Cut> insideWords(std::u32string_view text, std::span<const std::u32string> joinedWords) {
    std::vector<Cut> inside(text.size(), Cut::NONE);
    const auto keep = [&](size_t begin, size_t end) {
        if (end - begin < SHORTEST_WORD || end - begin > LONGEST_KEPT_WORD) return;
        for (size_t at = begin; at < end; ++at)
            if (!isWordLetter(text[at])) return;
        for (size_t at = begin + 1; at < end; ++at) inside[at] = Cut::WORD;
    };
    icu::UnicodeString units;
    std::vector<size_t> characterAt;  // by UTF-16 offset
    for (size_t at = 0; at < text.size(); ++at) {
        units.append(static_cast<UChar32>(text[at]));
        characterAt.resize(static_cast<size_t>(units.length()), at);
    }
    characterAt.push_back(text.size());
    size_t begin = 0;
    for (const int32_t end : wordEnds(units)) {
        const size_t next = characterAt[static_cast<size_t>(end)];
        keep(begin, next);
        begin = next;
    }
    for (const std::u32string& word : joinedWords) {
        if (word.empty()) continue;
        for (size_t at = text.find(word); at != text.npos; at = text.find(word, at + 1)) keep(at, at + word.size());
    }
    // A number keeps the unit that follows it ("1天", "500元"), unless the unit begins a word that would be cut.
    for (size_t at = 1; at < text.size(); ++at) {
        if (isDigit(text[at - 1]) && isWordLetter(text[at]) && inside[at] == Cut::NONE)
            inside[at] = Cut::NUMBER_FROM_UNIT;
    }
    return inside;
}

bool hasWordLetters(std::u32string_view text) {
    size_t run = 0;
    for (const char32_t c : text) {
        run = isWordLetter(c) ? run + 1 : 0;
        if (run >= SHORTEST_WORD) return true;
    }
    return false;
}

/// The index of the first character that does not belong to the line starting at `begin`. A line parts a number
/// from its unit only where it has no cleaner place to end, and cuts a short word only where it has no other.
size_t endOfLine(std::u32string_view text, std::span<const float> advances, const std::vector<Cut>& inside,
                 size_t begin, float maxWidth) {
    float width = 0;
    size_t lastBreak = begin;
    size_t lastWordBreak = begin;
    size_t lastCleanBreak = begin;
    for (size_t at = begin; at < text.size(); ++at) {
        if (text[at] == U'\n') return at;
        if (at > begin && canBreakBetween(text[at - 1], text[at])) {
            lastBreak = at;
            const Cut cut = inside.empty() ? Cut::NONE : inside[at];
            if (cut != Cut::WORD) lastWordBreak = at;
            if (cut == Cut::NONE) lastCleanBreak = at;
        }
        width += advances[at];
        if (maxWidth > 0 && width > maxWidth + ROUNDING_SLACK && at > begin && !isBlank(text[at])) {
            if (lastCleanBreak > begin) return lastCleanBreak;
            if (lastWordBreak > begin) return lastWordBreak;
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

std::vector<TextLine> breakLines(std::u32string_view text, std::span<const float> advances, float maxWidth,
                                 std::span<const std::u32string> joinedWords) {
    std::vector<TextLine> lines;
    const std::vector<Cut> inside =
        maxWidth > 0 && hasWordLetters(text) ? insideWords(text, joinedWords) : std::vector<Cut>{};
    const auto widthOf = [&](size_t begin, size_t end) {
        return std::accumulate(advances.begin() + begin, advances.begin() + end, 0.f);
    };
    for (size_t begin = 0;;) {
        const size_t next = endOfLine(text, advances, inside, begin, maxWidth);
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

std::vector<std::u32string> parseJoinedWords(std::string_view list) {
    std::vector<std::u32string> words;
    for (const std::string_view line : split(list, '\n')) {
        const std::string_view word = trim(line);
        if (!word.empty() && word.front() != '#') words.push_back(decodeUtf8(word));
    }
    return words;
}

}  // namespace reef
