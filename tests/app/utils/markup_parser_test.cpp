/*
 * Runs markup through the parser and compares what comes out with hand-written results. Two tests
 * flatten each parse into one line with outline, which drops attribute values, so a whole element
 * list can be checked as a string. The last test reads a single tag head and compares the values
 * themselves, types included.
 */
#include "app/utils/markup_parser.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace reef::test {
namespace {

using markup_parser::Attributes;

/// The elements as `name(content){attribute names}`, joined by blanks.
std::string outline(std::string_view markup) {
    std::string result;
    for (const auto& element : markup_parser::parse(markup)) {
        result += (result.empty() ? "" : " ") + element.labelname;
        if (element.content) result += fmt::format("({})", *element.content);
        for (const auto& attribute : element.attributes) result += fmt::format("{{{}}}", attribute.first);
    }
    return result;
}

TEST(MarkupParser, GivesEachStretchToItsInnermostTag) {
    // Attributes are not inherited: z carries only size although its tag lies inside the coloured
    // one, and w after it is back to color alone.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"abc", "font(abc)"},
        {"a<br />b", "font(a) br font(b)"},
        {"x<font color=#ff0000>y<font size=30>z</font>w</font>", "font(x) font(y){color} font(z){size} font(w){color}"},
        {"<font color=#ff0000>a</font>b<font>c</font>", "font(a){color} font(c)"},
        {"<FONT COLOR=#FFFFFF>x</font>", "font(x){color}"},
        {"<font></font>", ""},
        {"<img path=a.png ></img>", ""},
        {"<img path=a.png content=x />", "img{path}"},
        {"1 < 2 &lt; 3", "font(1 < 2 &lt; 3)"},
        {"<a<b>c>x</a>", "a(x)"},
    };
    for (const auto& [markup, expected] : cases) EXPECT_EQ(outline(markup), expected) << markup;
}

TEST(MarkupParser, BrokenMarkupLosesOnlyWhatTheBrokenTagHeld) {
    EXPECT_EQ(outline("a<br>b"), "font(a)");
    // The blank before '<' stays in the text, while the rest is taken for a tag that is not
    // closed, so the 0 is lost with it.
    EXPECT_EQ(outline("1 < 2 > 0"), "font(1 )");
    EXPECT_EQ(outline("</b>x</b>"), "");
    EXPECT_EQ(outline("a<>b</>c"), "font(a) (b) font(c)");
}

TEST(MarkupParser, AttributeValuesAreTyped) {
    // Names are folded to lower case and the later size wins, so 2e1 gives 20. Quotes do not
    // protect a blank, which cuts 'a b' short, and "spaced = 1" leaves no entry.
    const Attributes expected{{"size", 20.0},           {"hex", -255.0},         {"visible", true},
                              {"path", "res/a.png"},    {"cut", "'a"},           {"quoted", "7"},
                              {"outline", "#FF0099,1"}, {"not_a_number", "inf"}, {"last", "a=b/"}};
    EXPECT_EQ(markup_parser::parseLabelHead("<img size=1 SIZE=2e1 hex=-0xff visible=TRUE path='res/a.png' cut='a b' "
                                            "quoted=\"7\" spaced = 1 outline=#FF0099,1 not_a_number=inf last=a=b/>"),
              expected);
}

}  // namespace
}  // namespace reef::test
