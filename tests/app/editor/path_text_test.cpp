/*
 * Checks the text form of a path in both directions: readPathText turns nested braces of numbers
 * into segments or refuses the whole text, and writePathText builds such text from a list of
 * points. The reader accepts looser spacing and order than the writer produces.
 */
#include "app/views/editor/path_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace reef::editor::test {
namespace {

using testing::ElementsAre;

TEST(PathText, ReadsTheWiderGrammarAndRefusesAllElse) {
    const struct {
        const char* text;
        int segments;
    } cases[] = {
        {"{}", 0},
        {"  { }\n", 0},
        {"{{1,2,3,4,5,6,time=3.0}}", 1},
        {"{ { -1.5 , 2,time = 4, 3,4,5,6 } , {7,8,9,10} }", 2},
        {"{{1,2,3,4,5,6}}", 1},
        {"", -1},
        {"{{1,2,3,4,5}}", -1},
        {"{{1,2,3,4,5,6,7}}", -1},
        {"{{1,2,3,4,5,6},{1,2,3,4,5,6}}", -1},
        {"{{1,2,3,4,5,6,time=1,time=2}}", -1},
        {"{{1,2,3,4,5,6,speed=1}}", -1},
        {"{{1,2,3,4,5,6,}}", -1},
        {"{{1,,2,3,4,5,6}}", -1},
        {"{{1,2,3,4,5,6}},", -1},
        {"{{1,2,3,4,5,6}} x", -1},
        {"{{{1,2,3,4,5,6}}}", -1},
        {"{{1,2,3,4,5,6}", -1},
        {"{{1.,2,3,4,5,6}}", -1},
        {"{{1,2,3,4,5,\"6\"}}", -1},
        {"{{- 1,2,3,4,5,6}}", -1},
    };
    // A refused text counts as -1, which keeps it apart from an accepted path of 0 segments.
    for (const auto& [text, segments] : cases) {
        const auto read = readPathText(text);
        EXPECT_EQ(read ? static_cast<int>(read->size()) : -1, segments) << text;
    }
    // The time stands between the numbers here, and the six numbers still come out in order
    // without it.
    const auto read = readPathText("{ { -1.5 , 2,time = 4, 3,4,5,6 } , {7,8,9,10} }");
    EXPECT_THAT(read->at(0).numbers, ElementsAre(-1.5, 2, 3, 4, 5, 6));
    EXPECT_EQ(read->at(0).time, 4);
    EXPECT_EQ(read->at(1).time, DEFAULT_TIME);
}

TEST(PathText, WritesWholeNumbersAndOneDecimalAndOnlyCompleteSegments) {
    EXPECT_EQ(writePathText({{1, 2}, {3, 4}}), "");
    // Fractions are cut towards zero, so -4.9 becomes -4. The fourth point starts a second segment
    // that lacks its end, so nothing of it is written.
    EXPECT_EQ(writePathText({{-0.5, 576.75}, {3.9, -4.9, 4}, {5, 6}, {7, 8, 3.14}}), "{{0,576,3,-4,5,6,time=4.0}}");
    // The first segment takes three points and the next one two more; each time comes from the
    // first point after the segment's start, 3.14 being written as 3.1.
    EXPECT_EQ(writePathText({{1, 2}, {3, 4, 4}, {5, 6}, {7, 8, 3.14}, {9, 10}}),
              "{{1,2,3,4,5,6,time=4.0},{7,8,9,10,time=3.1}}");
}

}  // namespace
}  // namespace reef::editor::test
