#include "engine/text/line_breaker.h"

#include <gtest/gtest.h>

#include "engine/base/strings.h"

namespace reef::test {
namespace {

/// The lines joined by '|', with ASCII one unit wide and everything else two.
std::string broken(std::string_view text, float width, std::span<const std::u32string> joinedWords = {}) {
    const std::u32string characters = decodeUtf8(text);
    std::vector<float> advances;
    for (const char32_t c : characters) advances.push_back(c < 0x80 ? 1 : 2);
    std::string result;
    for (const TextLine& line : breakLines(characters, advances, width, joinedWords)) {
        result += encodeUtf8(characters.substr(line.begin, line.end - line.begin)) + "|";
    }
    result.pop_back();
    return result;
}

struct Case {
    const char* text;
    float width;
    const char* lines;
};

TEST(LineBreaker, BreaksWhereAReaderExpects) {
    const Case cases[] = {
        {"", 5, ""},
        {"one two three", 0, "one two three"},
        {"one two three", 7, "one two|three"},
        {"one    two", 4, "one|two"},
        {"a\n\nb\n", 0, "a||b|"},
        {"unbreakable", 4, "unbr|eaka|ble"},
        {"four-player", 8, "four-|player"},
        {"lost -500", 7, "lost|-500"},
        {"恭喜获得金币", 8, "恭喜获得|金币"},
        {"恭喜获得，金币", 8, "恭喜|获得，|金币"},
        {"恭喜获（金币）", 8, "恭喜获|（金币）"},
        {"获得12000金币", 7, "获得|12000|金币"},
        {"金币", 1, "金|币"},
        {"a\xff"
         "b",
         0, "a\uFFFDb"},
    };
    for (const auto& [text, width, lines] : cases) EXPECT_EQ(broken(text, width), lines) << text;
}

TEST(LineBreaker, KeepsShortChineseWordsWhole) {
    const std::vector<std::u32string> joined = parseJoinedWords(
        "# the game's own\n账号\n\n 开奖 \n购物卡\n滑动\n工作日\n狂暴烈焰\n微信公众号\n倍炮\n一门\n话费卡\n");
    ASSERT_EQ(joined.size(), 10u);
    const Case cases[] = {
        // Closing punctuation takes the word before it along to the next line.
        {"连接后游戏会自动继续。", 20, "连接后游戏会自动|继续。"},
        {"一期满后公布结果", 14, "一期满后公布|结果"},
        {"58万金币和一门永久炮台", 16, "58万金币和一门|永久炮台"},
        // Words that only the list names.
        {"确定切换账号吗？", 10, "确定切换|账号吗？"},
        {"每期人满后开奖", 12, "每期人满后|开奖"},
        // A number keeps its unit.
        {"许愿之星(1天)", 10, "许愿之星|(1天)"},
        {"500元购物卡", 10, "500元|购物卡"},
        {"炮倍。100 倍炮捕获", 12, "炮倍。|100 倍炮捕获"},
        // A date stays whole, and a range of them parts after its slash.
        {"活动时间：2025年6月11日/2025年6月25日", 30, "活动时间：2025年6月11日/|2025年6月25日"},
        {"截止2025年6月25日", 16, "截止|2025年6月25日"},
        {"本期于2025-06-11 21:00:00开奖。请先绑定", 30, "本期于2025-06-11 21:00:00|开奖。请先绑定"},
        {"开奖于2025-06-11 21:00:00", 20, "开奖于|2025-06-11 21:00:00"},
        // An ordinal is one word, even where a listed word begins at its number.
        {"每位渔夫的第一门炮", 16, "每位渔夫的|第一门炮"},
        // The last letter takes a word along rather than stand alone with its punctuation.
        {"确定兑换话费卡吗？", 14, "确定兑换|话费卡吗？"},
        // A no-break space holds a name together.
        {"兑换话费卡\u00a050元吗？", 16, "兑换|话费卡\u00a050元吗？"},
        {"预计开服时间：14点30分", 16, "预计开服时间：|14点30分"},
        // The game's words win over the dictionary's reading, even the longer ones.
        {"按住不放，滑动手指可以调整方向", 12, "按住不放，|滑动手指可以|调整方向"},
        {"奖品将在7个工作日内寄出", 14, "奖品将在7个|工作日内寄出"},
        {"获得了 狂暴烈焰(永久)", 12, "获得了|狂暴烈焰|(永久)"},
        {"关注微信公众号", 10, "关注|微信公众号"},
        // With no other place to end, a line ends inside the word after all.
        {"账号", 2, "账|号"},
        {"永久炮台", 6, "永久|炮台"},
    };
    for (const auto& [text, width, lines] : cases) EXPECT_EQ(broken(text, width, joined), lines) << text;
}

}  // namespace
}  // namespace reef::test
