/*
 * Lays out marked-up text in a label and checks the lines, positions, styles, taps and size that
 * result. Each test places a label through show, at (100, 100) and in size 20, or takes one from a
 * parsed layout. linesOf turns the element grid into a string and textAt reaches single texts of
 * the first line. Images are written before the markup that names them is set, since a picture
 * that cannot be found is left out of the line.
 */
#include "app/views/common_view/html_label.h"

#include <random>

#include "app/views/common_view/sprite_frame_animation.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/ui/layout/layout_library.h"
#include "engine/ui/text.h"
#include "support/picture_test.h"

namespace reef::test {
namespace {

class RichText : public PictureTest {
protected:
    /// In size 20, where a Chinese character is 20 points wide.
    HTMLLabel& show(std::string text, float width = 0, float space = 0) {
        return place<HTMLLabel>(
            {100, 100}, HTMLLabelParams{.text = std::move(text), .fontSize = 20, .textWidth = width, .space = space});
    }

    /// Lines end in '|' and each element stands in brackets, a picture as '*'.
    static std::string linesOf(const HTMLLabel& label) {
        std::string result;
        for (const auto& line : label.getElements()) {
            for (const auto& element : line) {
                // The cast gives null for a node that is not a Text, and that is what marks it as
                // a picture.
                const auto* text = dynamic_cast<const Text*>(element.node.get());
                result += "[" + (text ? text->text() : "*") + "]";
            }
            result += "|";
        }
        return result;
    }

    static const Text& textAt(const HTMLLabel& label, size_t index) {
        // Casting to a reference throws std::bad_cast when the element is not a text, and at()
        // throws for a missing one, so a wrong index fails the test instead of reading stray
        // memory.
        return dynamic_cast<const Text&>(*label.getElements().at(0).at(index).node);
    }
};

TEST_F(RichText, BreaksIntoLinesThatStayWithinItsWidth) {
    writeImage("coin.png", {{RED}});
    // Width 0 turns wrapping off, and <br /> then breaks nothing. A negative width counts by its
    // size: at -100, five characters of 20 points fill a line. A comma may not open a line, so 五
    // moves down with it although it would have fitted. <br /><br /> leaves a line without
    // elements, while two newlines leave one holding an empty text. Missing pictures and unknown
    // tags vanish, the latter with their content.
    const struct {
        const char* markup;
        float width;
        const char* lines;
    } cases[] = {
        {"a<br />b", 0, "[a][b]|"},
        {"a<br /><br />b", 100, "[a]||[b]|"},
        {"a\n\nb", 100, "[a]|[]|[b]|"},
        {"一二三四五六七", -100, "[一二三四五]|[六七]|"},
        {"一二三四<font color=#ff0000>五</font>，六", 100, "[一二三四]|[五][，六]|"},
        {"You won <font size=30>50</font>K gold", 120, "[You won]|[50][K gold]|"},
        {"一二三<img path=coin.png scale=3 />四", 100, "[一二三]|[*][四]|"},
        {"a<img path=absent.png /><img /><dynimg path=absent /><b>lost</b>z", 100, "[a][z]|"},
    };
    for (const auto& [markup, width, lines] : cases) {
        const HTMLLabel& label = show(markup, width);
        EXPECT_EQ(linesOf(label), lines) << markup;
        EXPECT_FALSE(label.overflows()) << markup;
    }
}

TEST_F(RichText, ItsSizeFollowsEveryRebuild) {
    writeImage("coin.png", {{RED}});
    const std::string markup = "一二三<img path=coin.png scale=2 offset=3,-4 /><br /><br />四";
    HTMLLabel& label = show(markup, 200, 5);
    const float line = textAt(label, 0).size().height;
    // The picture is 40 high at scale 2, the empty line has no height, and each of the three lines
    // adds the space of 5, hence 15.
    EXPECT_EQ(label.size(), (Size{200, 40 + line + 15}));
    // Three characters take 60 and the picture 40. The offset moves the picture without widening
    // the line.
    EXPECT_EQ(label.getContentWidth(), 100);
    // Across it is 60 + 3. Upwards, the last line and two spaces of 5 lie below the picture, and
    // the offset takes off 4.
    EXPECT_EQ(label.getElements()[0][1].node->position(), (Vec2{63, line + 10 - 4}));
    EXPECT_EQ(label.getElements()[2][0].node->position(), Vec2{});
    EXPECT_EQ(label.shownText(), "一二三\n\n四");

    const auto copy = std::static_pointer_cast<HTMLLabel>(label.clone());
    EXPECT_EQ(linesOf(*copy), linesOf(label));
    // Two texts and one picture: the copy must not hold the original's children on top of those it
    // builds itself.
    EXPECT_EQ(copy->children().size(), 3);

    label.setTextWidth(0);
    label.setFontSize(10);
    // Without wrapping everything shares one line: four characters of 10 and the picture's 40 give
    // 80. The height is the picture's alone, so the space does not count here.
    EXPECT_EQ(label.size(), (Size{80, 40}));
    EXPECT_EQ(label.getString(), markup);
    // The second argument puts off the rebuild, so the old width of 80 is still reported until
    // setSize brings the layout up to date.
    label.setString("四", true);
    EXPECT_EQ(label.getContentWidth(), 80);
    label.setSize({50, 0});
    EXPECT_EQ(label.getContentWidth(), 10);
}

TEST_F(RichText, InALayoutItWrapsToItsPlaceAndKeepsToItsEdge) {
    // The tag has to be known to the library before a layout that uses it is parsed.
    registerRichTextTag(layouts());
    const auto root = layouts().parse(R"(<layout><panel size="120 200">
        <richText name="body" left="10" right="10" top="0" fontSize="20" align="center"/></panel></layout>)",
                                      "test");
    auto& label = root->child<HTMLLabel>("body");
    label.setString("一二三四五六七");
    EXPECT_EQ(linesOf(label), "[一二三四五]|[六七]|");
    // The margins leave 120 - 20 = 100 points. The second line is 40 wide, so centring it starts
    // it at (100 - 40) / 2 = 30.
    EXPECT_EQ(label.getElements()[1][0].node->position().x, 30);
    // The text came after the layout was placed, so the label has to grow downwards and keep its
    // top at the panel's edge of 200.
    EXPECT_EQ(label.bounds().top(), 200);
}

TEST_F(RichText, AttributesStyleOnlyTheirOwnText) {
    const HTMLLabel& label = show(
        "<font color=#ff000010 opacity=99 outline=#00ff0080,2 shadow=#000000,1,-2,3>a"
        "<font outline=#000000 shadow=#000000,1 color=red glow=#ffff00>b</font></font>");
    const TextStyle& outer = textAt(label, 0).style();
    // The last two digits of a text colour are ignored, and opacity comes from its own attribute.
    // An outline colour does keep its alpha.
    EXPECT_EQ(outer.color, color::RED);
    EXPECT_EQ(textAt(label, 0).opacity(), 99);
    EXPECT_EQ(outer.outline.value().color, color::GREEN.withAlpha(0x80));
    EXPECT_EQ(outer.outline.value().width, 2);
    EXPECT_EQ(outer.shadow.value().offset, (Vec2{1, -2}));

    const TextStyle& inner = textAt(label, 1).style();
    // "red" is not a usable colour, and the fallback is white rather than the enclosing tag's red.
    // The outline without a width and the shadow with a single number are dropped whole.
    EXPECT_EQ(inner.color, color::WHITE);
    EXPECT_EQ(inner.glow, color::YELLOW);
    EXPECT_FALSE(inner.outline || inner.shadow);
}

TEST_F(RichText, OnlyElementsWithAnEventTakeTaps) {
    HTMLLabel& label = show("一<font event=shop,2>二</font><font event=7>三</font>");
    std::vector<markup_parser::Value> events;
    const auto tap = [](float x) {
        touches().begin({x, 110});
        touches().end({x, 110});
    };
    // This tap hits an element with an event while no handler is set, and it must pass without
    // effect.
    tap(130);
    label.addInnerActionHandler([&](const auto& event) {
        events.push_back(event);
        // Setting the string rebuilds the elements while one of them is still handling its tap.
        // The tap at 150 comes after that and shows that the new elements respond too.
        label.setString(label.getString());
    });
    // Each character is 20 wide from x = 100, so the taps land on the first, second and third. The
    // first has no event and reports nothing.
    for (const float x : {110, 130, 150}) tap(x);
    EXPECT_EQ(events, (std::vector<markup_parser::Value>{"shop,2", 7.0}));
    EXPECT_EQ(widgetAt({110, 110}), nullptr);
}

TEST_F(RichText, AnAnimatedImageLoopsThroughItsNumberedFrames) {
    // Number 3 is left out on purpose: the sequence ends at the gap, so 004 is not part of it and
    // the loop returns to 1 after frame 2.
    for (const char* name : {"wink_001.png", "wink_002.png", "wink_004.png"}) writeImage(name, {{RED}});
    const HTMLLabel& label = show("<dynimg path=wink delay=0.5 />");
    const auto& image = dynamic_cast<const SpriteFrameAnimation&>(*label.getElements()[0][0].node);
    run(0.6);
    EXPECT_EQ(image.currentFrame(), 2);
    run(0.5);
    EXPECT_EQ(image.currentFrame(), 1);
}

TEST_F(RichText, AnotherPlayersWordsAreNeverMarkup) {
    // The last name is itself an escape, and it has to appear as those four characters rather than
    // as '<'.
    for (const std::string name : {"</font><font size=99>", "<br />", "a<b", ">_<", "&lt;"}) {
        const HTMLLabel& label = show("<font color=#ffff00>" + escapeMarkup(name) + "</font> won", 500);
        EXPECT_EQ(linesOf(label), "[" + name + "][ won]|");
    }
}

TEST_F(RichText, BrokenMarkupNeverCrashes) {
    writeImage("coin.png", {{RED}});
    // The pieces mix tag fragments with extreme, negative and malformed values. "\xe4\xb8" is a
    // three-byte UTF-8 character without its last byte.
    const char* const scraps[] = {"<font ",
                                  ">",
                                  "</font>",
                                  "<",
                                  "/>",
                                  "<img ",
                                  "<br />",
                                  "字 a",
                                  "\xe4\xb8",
                                  "\n",
                                  "size=1e300 ",
                                  "size=-3 ",
                                  "size=0.01 ",
                                  "opacity=-9 ",
                                  "outline=#000000,1e9 ",
                                  "scale=-1e99 ",
                                  "color=' ",
                                  "glow=#f ",
                                  "=",
                                  "shadow=#000000,nan,1e9,-1 ",
                                  "<dynimg ",
                                  "delay=-1 ",
                                  "offset=, ",
                                  "path=coin.png ",
                                  "path=/dev/zero "};
    HTMLLabel& label = show("");
    // The default seed is fixed, so every run builds the same 1000 strings and a failure can be
    // repeated.
    std::minstd_rand dice;
    for (int round = 0; round < 1000; ++round) {
        std::string markup;
        for (int scrap = 0; scrap < 8; ++scrap) markup += scraps[dice() % std::size(scraps)];
        label.setTextWidth(round % 2 * 30, true);
        // Every third round puts the pieces inside a font tag that has content, which gives the
        // attribute pieces an element to act on.
        label.setString(round % 3 == 0 ? "<font " + markup + ">x</font>" : markup);
        // Drawing in each round carries odd sizes, outlines and scales past the layout and into
        // rendering.
        display().draw();
        ASSERT_TRUE(std::isfinite(label.size().height)) << markup;
    }
}

}  // namespace
}  // namespace reef::test
