#include "engine/text/line_breaker.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <numeric>

#include "engine/base/strings.h"

namespace reef {
namespace {

constexpr std::u32string_view NEVER_FIRST = U"!%),./:;?]}’”…、。〉》」』】〕！％），．：；？］｝～";
constexpr std::u32string_view NEVER_LAST = U"([{‘“〈《「『【〔（［｛￥";
/// No-break spaces and joiners hold the characters on both sides together.
constexpr std::u32string_view GLUE = U"\u00A0\u2060\u202F\uFEFF";
/// What a number may be after 第, which makes it an ordinal: 第1, 第一.
constexpr std::u32string_view NUMERALS = U"0123456789一二三四五六七八九十百千两";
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
/// The game's own words may be longer than those that the dictionary finds: names such as 微信公众号.
constexpr size_t LONGEST_JOINED_WORD = 6;
/// The characters that, after a number, count its units within a date or a time ("2025年6月25日", "1小时30分").
constexpr std::u32string_view DATE_UNITS = U"年月日时点分";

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

bool allWordLetters(std::u32string_view text) {
    return std::all_of(text.begin(), text.end(), isWordLetter);
}

/// For each character, whether it stands inside one of `joinedWords` in `text`, after that word's first character.
std::vector<bool> insideJoinedWords(std::u32string_view text, std::span<const std::u32string> joinedWords) {
    std::vector<bool> inside(text.size() + 1, false);
    for (const std::u32string& word : joinedWords) {
        if (word.size() < SHORTEST_WORD || word.size() > LONGEST_JOINED_WORD || !allWordLetters(word)) continue;
        for (size_t at = text.find(word); at != text.npos; at = text.find(word, at + 1)) {
            std::fill(inside.begin() + static_cast<std::ptrdiff_t>(at + 1),
                      inside.begin() + static_cast<std::ptrdiff_t>(at + word.size()), true);
        }
    }
    return inside;
}

/// The words that the dictionary finds in `text`, as [begin, end) of characters.
std::vector<std::pair<size_t, size_t>> dictionaryWords(std::u32string_view text) {
    icu::UnicodeString units;
    std::vector<size_t> characterAt;  // by UTF-16 offset
    for (size_t at = 0; at < text.size(); ++at) {
        units.append(static_cast<UChar32>(text[at]));
        characterAt.resize(static_cast<size_t>(units.length()), at);
    }
    characterAt.push_back(text.size());
    std::vector<std::pair<size_t, size_t>> words;
    size_t begin = 0;
    for (const int32_t end : wordEnds(units)) {
        const size_t next = characterAt[static_cast<size_t>(end)];
        words.emplace_back(begin, next);
        begin = next;
    }
    return words;
}

/// Whether the digits that end before `end` are part of a date or a time, joined to more digits by '-' or ':', as in
/// 2025-06-11 and 21:00:00. They are not a count, and what follows them is no unit.
bool isDateOrTime(std::u32string_view text, size_t end) {
    size_t begin = end;
    while (begin > 0 && isDigit(text[begin - 1])) --begin;
    const auto joins = [](char32_t c) { return c == U'-' || c == U':'; };
    return (begin >= 2 && joins(text[begin - 1]) && isDigit(text[begin - 2])) ||
           (end + 1 < text.size() && joins(text[end]) && isDigit(text[end + 1]));
}

/// Whether the digits that start at `at` are a time: 21:00:00.
bool isTimeAt(std::u32string_view text, size_t at) {
    while (at < text.size() && isDigit(text[at])) ++at;
    return at + 1 < text.size() && text[at] == U':' && isDigit(text[at + 1]);
}

/// Whether nothing but closing punctuation follows `at` up to the end of its paragraph.
bool onlyClosingFollows(std::u32string_view text, size_t at) {
    for (; at < text.size() && text[at] != U'\n'; ++at) {
        if (NEVER_FIRST.find(text[at]) == NEVER_FIRST.npos) return false;
    }
    return true;
}

/// The index of the last character before `at` that is not a blank, or `at` itself when there is none.
size_t beforeBlanks(std::u32string_view text, size_t at) {
    size_t before = at;
    while (before > 0 && isBlank(text[before - 1])) --before;
    return before > 0 ? before - 1 : at;
}

/// For each character, what a line that ended just before it would cut.
///
/// The game's words (`joinedWords`) come first: the dictionary does not know them, and where it finds a word that
/// runs across one of them ("滑动手指" read as 滑/动手/指), its word is wrong and is passed over.
std::vector<Cut> insideWords(std::u32string_view text, std::span<const std::u32string> joinedWords) {
    std::vector<Cut> inside(text.size(), Cut::NONE);
    const std::vector<bool> joined = insideJoinedWords(text, joinedWords);
    for (size_t at = 0; at < text.size(); ++at) {
        if (joined[at]) inside[at] = Cut::WORD;
    }
    for (const auto& [begin, end] : dictionaryWords(text)) {
        if (end - begin < SHORTEST_WORD || end - begin > LONGEST_KEPT_WORD) continue;
        if (!allWordLetters(text.substr(begin, end - begin)) || joined[begin] || joined[end]) continue;
        for (size_t at = begin + 1; at < end; ++at) inside[at] = Cut::WORD;
    }
    // An ordinal is one word (第一), and the last letter of a paragraph does not stand alone on its line, even with
    // its punctuation ("吗？").
    for (size_t at = 1; at < text.size(); ++at) {
        const bool ordinal = text[at - 1] == U'第' && NUMERALS.find(text[at]) != NUMERALS.npos;
        const bool lastLetter = isWordLetter(text[at]) && onlyClosingFollows(text, at + 1);
        if (ordinal || lastLetter) inside[at] = Cut::WORD;
    }
    // A number keeps the unit that follows it, with or without a blank between ("1天", "500元", "100 倍炮"), and a
    // date keeps together, and with its time ("2025年6月25日", "2025-06-11 21:00:00"), unless that would cut a word.
    for (size_t at = 1; at < text.size(); ++at) {
        if (inside[at] != Cut::NONE) continue;
        const size_t before = beforeBlanks(text, at);
        const bool afterNumber = before < at && isDigit(text[before]);
        const bool unitOfNumber = afterNumber && isWordLetter(text[at]) && !isDateOrTime(text, before + 1);
        const bool numberOfDate =
            isDigit(text[at]) && DATE_UNITS.find(text[at - 1]) != DATE_UNITS.npos && at >= 2 && isDigit(text[at - 2]);
        const bool timeOfDate = afterNumber && isBlank(text[at - 1]) && isDigit(text[at]) &&
                                isDateOrTime(text, before + 1) && isTimeAt(text, at);
        if (unitOfNumber || numberOfDate || timeOfDate) inside[at] = Cut::NUMBER_FROM_UNIT;
    }
    return inside;
}

bool hasWordLetters(std::u32string_view text) {
    return std::any_of(text.begin(), text.end(), isWordLetter);
}

/// Whether a line may end before `text[at]`: where `canBreakBetween` allows it, and after a slash that follows a
/// Chinese character ("2025年6月11日/" before "2025年6月25日").
bool mayEndBefore(std::u32string_view text, size_t at) {
    if (canBreakBetween(text[at - 1], text[at])) return true;
    return text[at - 1] == U'/' && at >= 2 && isIdeographic(text[at - 2]) && !isBlank(text[at]) &&
           NEVER_FIRST.find(text[at]) == NEVER_FIRST.npos;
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
        if (at > begin && mayEndBefore(text, at)) {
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
    if (GLUE.find(before) != GLUE.npos || GLUE.find(after) != GLUE.npos) return false;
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
