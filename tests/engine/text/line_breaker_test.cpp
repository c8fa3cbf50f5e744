#include "engine/text/line_breaker.h"

#include <gtest/gtest.h>

#include "engine/base/strings.h"

namespace reef::test {
namespace {

/// The lines joined by '|', with ASCII one unit wide and everything else two.
std::string broken(std::string_view text, float width) {
    const std::u32string characters = decodeUtf8(text);
    std::vector<float> advances;
    for (const char32_t c : characters) advances.push_back(c < 0x80 ? 1 : 2);
    std::string result;
    for (const TextLine& line : breakLines(characters, advances, width)) {
        result += encodeUtf8(characters.substr(line.begin, line.end - line.begin)) + "|";
    }
    result.pop_back();
    return result;
}

TEST(LineBreaker, BreaksWhereAReaderExpects) {
    const struct {
        const char* text;
        float width;
        const char* lines;
    } cases[] = {
        {"", 5, ""},
        {"one two three", 0, "one two three"},
        {"one two three", 7, "one two|three"},
        {"one    two", 4, "one|two"},
        {"a\n\nb\n", 0, "a||b|"},
        {"unbreakable", 4, "unbr|eaka|ble"},
        {"four-player", 8, "four-|player"},
        {"lost -500", 7, "lost|-500"},
        {"恭喜获得金币", 8, "恭喜获得|金币"},
        {"恭喜获得，金币", 8, "恭喜获|得，金币"},
        {"恭喜获（金币）", 8, "恭喜获|（金币）"},
        {"获得12000金币", 7, "获得|12000金|币"},
        {"金币", 1, "金|币"},
        {"a\xff"
         "b",
         0, "a\uFFFDb"},
    };
    for (const auto& [text, width, lines] : cases) EXPECT_EQ(broken(text, width), lines) << text;
}

}  // namespace
}  // namespace reef::test
