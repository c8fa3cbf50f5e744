#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <unicode/brkiter.h>
#include <unicode/unistr.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <regex>

#include "engine/base/strings.h"
#include "engine/system/files.h"
#include "engine/text/line_breaker.h"
#include "support/game.h"

namespace reef::test {
namespace {

bool isChineseLetter(char32_t c) {
    return c >= 0x4E00 && c <= 0x9FFF;
}

/// A text of the table as a label shows it: without its tags, and with made-up values in its placeholders.
std::u32string asShown(const std::string& text) {
    static const std::regex LINE_BREAK("<br\\s*/?>"), TAG("<[^>]*>"), NUMBER("%[0-9.]*d"),
        OTHER("%[0-9.]*[sf]|\\{[a-zA-Z]+\\}");
    std::string shown = std::regex_replace(text, LINE_BREAK, "\n");
    shown = std::regex_replace(std::regex_replace(shown, TAG, ""), NUMBER, "12");
    return decodeUtf8(std::regex_replace(shown, OTHER, "Ann"));
}

/// The words of a text that lines keep whole: those of the game's lists, and those that the dictionary finds, of
/// two to four letters, where none of them runs across one of the game's words. Each as [begin, end).
std::vector<std::pair<size_t, size_t>> wordsOf(std::u32string_view text, const std::vector<std::u32string>& listed) {
    std::vector<std::pair<size_t, size_t>> words;
    std::vector<bool> insideListed(text.size() + 1, false);
    for (const std::u32string& word : listed) {
        for (size_t at = text.find(word); at != text.npos; at = text.find(word, at + 1)) {
            words.emplace_back(at, at + word.size());
            for (size_t inside = at + 1; inside < at + word.size(); ++inside) insideListed[inside] = true;
        }
    }
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> found(icu::BreakIterator::createWordInstance(icu::Locale("zh"), status));
    icu::UnicodeString units;
    std::vector<size_t> characterAt;
    for (size_t at = 0; at < text.size(); ++at) {
        units.append(static_cast<UChar32>(text[at]));
        characterAt.resize(static_cast<size_t>(units.length()), at);
    }
    characterAt.push_back(text.size());
    found->setText(units);
    size_t begin = 0;
    for (int32_t end = found->next(); end != icu::BreakIterator::DONE; end = found->next()) {
        const size_t next = characterAt[static_cast<size_t>(end)];
        const bool letters = std::all_of(text.begin() + begin, text.begin() + next, isChineseLetter);
        if (letters && next - begin >= 2 && next - begin <= 4 && !insideListed[begin] && !insideListed[next]) {
            words.emplace_back(begin, next);
        }
        begin = next;
    }
    return words;
}

bool cutsAWord(const std::vector<std::pair<size_t, size_t>>& words, size_t at) {
    return std::any_of(words.begin(), words.end(),
                       [at](const auto& word) { return word.first < at && at < word.second; });
}

/// The texts that are a name or a caption on their own, such as 竞技场 and 狂暴烈焰: two to four letters.
std::vector<std::u32string> namesOf(const nlohmann::json& table) {
    std::vector<std::u32string> names;
    for (const auto& [key, value] : table.items()) {
        const std::u32string text = decodeUtf8(value.get<std::string>());
        if (text.size() >= 2 && text.size() <= 4 && std::all_of(text.begin(), text.end(), isChineseLetter))
            names.push_back(text);
    }
    return names;
}

/// Over every Chinese text of the tables, at widths from four to thirty characters: a line ends inside a word only
/// where it had no other place to end. The words are those of the hand-kept list, the names and captions of the
/// tables, and the dictionary's.
TEST(TableLineBreaks, NoLineEndsInsideAWordThatItCouldHaveKeptWhole) {
    const std::string package = packagePath();
    const auto table = nlohmann::json::parse(readFile(package + "src/config/lang_cn.json").value());
    // What the game hands the line breaker, as the font library reads it.
    std::vector<std::u32string> joined = parseJoinedWords(readFile(package + "res/text/joined_words.txt").value());
    std::vector<std::u32string> listed = joined;
    const std::vector<std::u32string> built =
        parseJoinedWords(readFile(package + "res/text/game_words.txt").value_or(""));
    joined.insert(joined.end(), built.begin(), built.end());
    const std::vector<std::u32string> names = namesOf(table);
    ASSERT_GT(names.size(), 100u);
    listed.insert(listed.end(), names.begin(), names.end());

    constexpr float NARROWEST = 8, WIDEST = 60, STEP = 2;
    std::vector<std::string> faults;
    size_t linesChecked = 0;
    for (const auto& [key, value] : table.items()) {
        const std::u32string text = asShown(value.get<std::string>());
        if (std::none_of(text.begin(), text.end(), isChineseLetter)) continue;
        std::vector<float> advances;
        for (const char32_t c : text) advances.push_back(c < 0x2E80 ? 1 : 2);
        const auto words = wordsOf(text, listed);
        for (float width = NARROWEST; width <= WIDEST; width += STEP) {
            const std::vector<TextLine> lines = breakLines(text, advances, width, joined);
            for (size_t i = 0; i + 1 < lines.size(); ++i) {
                ++linesChecked;
                const size_t begin = lines[i].begin, end = lines[i + 1].begin;
                if (!cutsAWord(words, end)) continue;
                bool hadAnother = false;
                for (size_t at = begin + 1; at < end && !hadAnother; ++at) {
                    hadAnother = canBreakBetween(text[at - 1], text[at]) && !cutsAWord(words, at);
                }
                if (hadAnother && faults.size() < 20) {
                    faults.push_back(fmt::format("{} at {}: {}|{}", key, width,
                                                 encodeUtf8(text.substr(begin, end - begin)),
                                                 encodeUtf8(text.substr(end, 4))));
                }
            }
        }
    }
    EXPECT_GT(linesChecked, 5000u);
    EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

}  // namespace
}  // namespace reef::test
