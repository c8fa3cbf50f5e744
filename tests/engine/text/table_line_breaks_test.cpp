#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <regex>

#include "engine/base/strings.h"
#include "engine/system/files.h"
#include "engine/text/line_breaker.h"
#include "support/chinese_words.h"
#include "support/game.h"

namespace reef::test {
namespace {

/// A text of the table as a label shows it: without its tags, and with made-up values in its placeholders.
std::u32string asShown(const std::string& text) {
    static const std::regex LINE_BREAK("<br\\s*/?>"), TAG("<[^>]*>"), NUMBER("%[0-9.]*d"),
        OTHER("%[0-9.]*[sf]|\\{[a-zA-Z]+\\}");
    std::string shown = std::regex_replace(text, LINE_BREAK, "\n");
    shown = std::regex_replace(std::regex_replace(shown, TAG, ""), NUMBER, "12");
    return decodeUtf8(std::regex_replace(shown, OTHER, "Ann"));
}

/// Over every Chinese text of the tables, at widths from four to thirty characters: a line ends inside a word only
/// where it had no other place to end. The words are those of the hand-kept list, the names and captions of the
/// tables, and the dictionary's.
TEST(TableLineBreaks, NoLineEndsInsideAWordThatItCouldHaveKeptWhole) {
    const std::string package = packagePath();
    const auto table = nlohmann::json::parse(readFile(package + "src/config/lang_cn.json").value());
    const ChineseWordLists& lists = ChineseWordLists::ofPackage();
    // What the game hands the line breaker, as the font library reads it.
    std::vector<std::u32string> joined = lists.joined;
    const std::vector<std::u32string> built =
        parseJoinedWords(readFile(package + "res/text/game_words.txt").value_or(""));
    joined.insert(joined.end(), built.begin(), built.end());
    ASSERT_GT(lists.names.size(), 100u);
    std::vector<std::u32string> listed = lists.joined;
    listed.insert(listed.end(), lists.names.begin(), lists.names.end());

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

/// A table's caption that follows an amount ("58" + "万金币") lends the lines no word: the amount keeps its 万.
TEST(TableLineBreaks, AnAmountInTenThousandsPartsFromItsGoodsAfterIts万) {
    const std::vector<std::u32string> built =
        parseJoinedWords(readFile(packagePath() + "res/text/game_words.txt").value_or(""));
    const std::u32string text = U"500万金币";
    std::vector<float> advances;
    for (const char32_t c : text) advances.push_back(c < 0x2E80 ? 1 : 2);
    const std::vector<TextLine> lines = breakLines(text, advances, 7, built);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(encodeUtf8(text.substr(lines[1].begin)), "金币");
}

}  // namespace
}  // namespace reef::test
