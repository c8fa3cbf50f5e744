/*
 * Looks through the text on screen for Chinese lines that wrap at a bad spot although a better one
 * was at hand, and returns one message for each. lineBreakFaults walks the shown nodes, decodes
 * each text to UTF-32 so that wrap points can index characters, and asks a BreakJudge about each
 * wrap. A bad wrap is reported only if the same line could have ended cleanly earlier, or a little
 * later within the width of its box. Narrow boxes that leave no choice therefore stay silent.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/base/strings.h"
#include "engine/text/line_breaker.h"
#include "engine/text/text_display.h"
#include "engine/text/text_layout.h"
#include "engine/ui/text.h"
#include "gallery/gallery.h"
#include "support/chinese_words.h"
#include "support/screen.h"

namespace reef::test {
namespace {

// Characters that must not begin a line. The same set decides whether a last line holds nothing
// but one letter and its punctuation.
constexpr std::u32string_view CLOSING = U"!%),.:;?]}’”…、。〉》」』】〕！％），．：；？］｝～";
// Both digit styles count after 第, so 第3 and 第三 are each kept whole.
constexpr std::u32string_view NUMERALS = U"0123456789一二三四五六七八九十百千两";

bool isDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

bool isBlank(char32_t c) {
    return c == U' ' || c == U'\t';
}

/// What a reader sees broken when a line of `text` ends before `at`, or nothing.
class BreakJudge {
public:
    // Only a view of the text is kept, so the string must outlive the judge; a temporary would
    // leave text_ dangling.
    explicit BreakJudge(std::u32string_view text) : text_(text) {
        const ChineseWordLists& lists = ChineseWordLists::ofPackage();
        // Copied, because the names are appended to it and the package's own lists are const.
        std::vector<std::u32string> listed = lists.joined;
        listed.insert(listed.end(), lists.names.begin(), lists.names.end());
        words_ = wordsOf(text, listed);
    }

    // Tests run in order and the first match names the fault, so a cut word wins over the rest. An
    // empty result means the break is fine. `at` must be below the text's length, since text_[at]
    // is read.
    std::string_view fault(size_t at) const {
        if (cutsAWord(words_, at)) return "a word";
        // Blanks before the break are skipped to judge the last visible character. If there are
        // only blanks, no fault is told.
        size_t before = at;
        while (before > 0 && isBlank(text_[before - 1])) --before;
        if (before == 0) return {};
        const char32_t last = text_[before - 1], next = text_[at];
        // In "50金币" a break at 2 parts 0 from 金 and is a fault. After a time such as 21:00 a
        // Chinese letter may start the next line, as that number has no unit.
        if (isDigit(last) && isChineseLetter(next) && !isPartOfDateOrTime(before)) return "a number from its unit";
        // Needs a blank at the break. In "2025-06-11 21:00" with at = 11, before is 10, the 11
        // follows a hyphen and a digit, and 21 runs up to a colon, so date and time are parted.
        if (before < at && isDigit(last) && isDigit(next) && isPartOfDateOrTime(before) && isTimeAt(at))
            return "a date from its time";
        if (last == U'第' && NUMERALS.find(next) != NUMERALS.npos) return "an ordinal";
        if (CLOSING.find(next) != CLOSING.npos) return "punctuation from its word";
        // In "谢谢你。" a break at 2 leaves 你 with only 。 after it. A letter with nothing at all after
        // it counts too.
        if (isChineseLetter(next) && endsAfterPunctuation(at + 1)) return "a letter alone on the last line";
        return {};
    }

private:
    /// Whether the number that ends before `end` is a piece of a date or a time, such as 2025-06-11 or 21:00:00.
    bool isPartOfDateOrTime(size_t end) const {
        // Walks back to the number's first digit, then looks for a joiner with a digit beyond it
        // on either side. The size checks keep both looks inside the text.
        size_t begin = end;
        while (begin > 0 && isDigit(text_[begin - 1])) --begin;
        const auto joins = [](char32_t c) { return c == U'-' || c == U':'; };
        return (begin >= 2 && joins(text_[begin - 1]) && isDigit(text_[begin - 2])) ||
               (end + 1 < text_.size() && joins(text_[end]) && isDigit(text_[end + 1]));
    }

    bool isTimeAt(size_t at) const {
        while (at < text_.size() && isDigit(text_[at])) ++at;
        return at < text_.size() && text_[at] == U':';
    }

    bool endsAfterPunctuation(size_t at) const {
        // A newline ends the search like the end of the text does, so each paragraph has its own
        // last line.
        for (; at < text_.size() && text_[at] != U'\n'; ++at) {
            if (CLOSING.find(text_[at]) == CLOSING.npos) return false;
        }
        return true;
    }

    std::u32string_view text_;
    std::vector<std::pair<size_t, size_t>> words_;
};

}  // namespace

std::vector<std::string> lineBreakFaults() {
    std::vector<std::string> faults;
    for (const Node* node : screen::shownNodes()) {
        const auto* display = dynamic_cast<const TextDisplay*>(node);
        if (!display) continue;
        const std::u32string text = decodeUtf8(display->shownText());
        if (std::none_of(text.begin(), text.end(), isChineseLetter)) continue;
        const BreakJudge judge(text);
        for (const size_t at : display->wrapPoints()) {
            const std::string_view fault = judge.fault(at);
            // Wraps without a fault end here, before the costlier search for another place.
            if (fault.empty()) continue;
            // The line began after the last line break or wrap before it.
            size_t begin = text.rfind(U'\n', at - 1);
            begin = begin == text.npos ? 0 : begin + 1;
            for (const size_t other : display->wrapPoints()) begin = other < at ? std::max(begin, other) : begin;
            // A usable break must be allowed by the line breaker's own rule and also be free of
            // faults; either alone is not enough.
            const auto isClean = [&](size_t other) {
                return canBreakBetween(text[other - 1], text[other]) && judge.fault(other).empty();
            };
            bool hadAnother = false;
            // Starts at begin + 1 so that the line would keep at least one character.
            for (size_t other = begin + 1; other < at && !hadAnother; ++other) hadAnother = isClean(other);
            // Or the line had room to end a little later, where nothing is broken.
            const auto* plain = dynamic_cast<const Text*>(node);
            // Stops at the first clean place after the wrap. Reaching a newline or the end of the
            // text means there was none.
            size_t later = at + 1;
            while (later < text.size() && text[later] != U'\n' && !isClean(later)) ++later;
            if (plain && !hadAnother && later < text.size() && text[later] != U'\n') {
                // Measured at the style's size: a text that shrank to fit is narrower still.
                const float width =
                    layOutText(encodeUtf8(text.substr(begin, later - begin)), plain->style()).textSize.width;
                hadAnother = width <= plain->box().size.width;
            }
            if (!hadAnother) continue;
            // The bar marks the break, with up to six characters of the next line after it; substr
            // stops at the end of a shorter text.
            faults.push_back(fmt::format("\"{}|{}\" parts {} in {}", encodeUtf8(text.substr(begin, at - begin)),
                                         encodeUtf8(text.substr(at, 6)), fault, screen::pathOf(*node)));
        }
    }
    return faults;
}

}  // namespace reef::test
