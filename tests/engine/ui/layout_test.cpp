/*
 * Builds scenes from layout texts and checks the outcome: where nodes land, what styles, includes
 * and parameters contribute, which images a file needs, how mistakes are reported and how
 * timelines run. Elements are wrapped in a root of known size under a fixed file name, so places
 * can be worked out by hand and errors checked by line. Tests that need further files write them
 * before parsing what refers to them. The y axis points up, so a distance from the top is taken
 * off the parent's height.
 */
#include "engine/base/error.h"
#include "engine/ui/layout/layout_library.h"
#include "engine/ui/text.h"
#include "support/picture_test.h"

namespace reef::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Layouts : public PictureTest {
protected:
    /// The elements begin on line 2 of "test.layout", in a root of 400 x 200 points.
    Panel& show(const std::string& elements) {
        return scene->addChild(layouts().parse("<layout size='400 200'>\n" + elements + "</layout>", "test.layout"));
    }

    static std::string boundsOf(const Node& node) {
        const Rect area = node.bounds();
        return fmt::format("{} {} {} {}", area.x, area.y, area.width, area.height);
    }
};

TEST_F(Layouts, PlaceNodesAndPlaceThemAgainWhenTheParentGrows) {
    // A node without a place is centred: (400 - 40) / 2 = 180. Edges count the scaled size and
    // ignore a flip: with scale -2 the width is 80 and x is 400 - 10 - 80 = 310. An inset names
    // left, top, right and bottom. '50%-20' of 400 is 180, and centred on 200 + 5 it starts at
    // 115.
    const struct {
        std::string rules, before, after;
    } cases[] = {
        {"size='40 20'", "180 90 40 20", "380 190 40 20"},
        {"size='40 20' right='10' top='5'", "350 175 40 20", "750 375 40 20"},
        {"size='40 20' right='10' top='5' scale='-2 2'", "310 155 80 40", "710 355 80 40"},
        {"size='40 20' at='25% 30' anchor='topRight'", "60 10 40 20", "160 10 40 20"},
        {"inset='10 20 30 40'", "10 40 360 140", "10 40 760 340"},
        {"size='50%-20 10' centerX='5' bottom='0'", "115 0 180 10", "215 0 380 10"},
    };
    for (const auto& [rules, before, after] : cases) {
        Panel& root = show("<node name='it' " + rules + "/>");
        EXPECT_EQ(boundsOf(root.child("it")), before) << rules;
        // No frame runs between this and the check, so the new size has to place the child at
        // once.
        root.setSize({800, 400});
        EXPECT_EQ(boundsOf(root.child("it")), after) << rules;
    }
}

TEST_F(Layouts, FlowsGrowAwayFromTheirEdgeAndCloseUp) {
    Panel& root = show(R"(<row name="row" right="0" top="0" gap="10" padding="5">
          <node for="i=1..3" name="cell{i}" size="{i}0 20"/>
        </row>
        <grid columns="2" gap="4"><node for="i=1..3" name="tile{i}" size="10"/></grid>)");
    // The cells take 10 + 20 + 30, the two gaps 20 and the padding 10, which makes 90, and 400 -
    // 90 = 310.
    EXPECT_EQ(boundsOf(root.child("row")), "310 170 90 30");
    // A hidden cell gives up its gap as well: 10 + 30 + 10 + 10 = 60, and the third cell starts at
    // 5 + 10 + 10 = 25.
    root.child("cell2").setVisible(false);
    EXPECT_EQ(boundsOf(root.child("row")), "340 170 60 30");
    EXPECT_EQ(boundsOf(root.child("cell3")), "25 5 30 20");
    // The grid fills from the top: its first row lies at 10 + 4 = 14, above the second at 0.
    EXPECT_EQ(boundsOf(root.child("tile2")), "14 14 10 10");
    EXPECT_EQ(boundsOf(root.child("tile3")), "0 0 10 10");
}

TEST_F(Layouts, StylesAndIncludesGiveWayToTheElement) {
    // The brackets mark what went through the translator, so "<BASE>" shows that the style's key
    // did.
    layouts().setTranslator([](std::string_view key) { return "<" + std::string(key) + ">"; });
    writeFile("styles/own.xml", R"(<styles>
          <style name="base" fontSize="30" color="#ff0000" left="7" key="BASE"><node name="dot"/></style>
          <style name="loud" extends="base" fontSize="40"/>
        </styles>)");
    writeFile("seat.layout", R"(<layout size="50" with="who=nobody"><text name="seat{n}" text="{who}"/></layout>)");
    Panel& root = show(R"(<style name="green" color="#00ff00"/>
        <text name="a" style="loud green"/>
        <text name="b" style="loud" fontSize="18" right="0" text="Own"/>
        <include file="seat.layout" with="n=1"/>
        <include file="seat.layout" with="n=2; who=Ann" name="mine" width="70"/>)");

    // This one gets its size from "loud", its place, key and dot from the "base" which that
    // extends, and its colour from "green", the style named last.
    auto& a = root.child<Text>("a");
    EXPECT_EQ(a.text(), "<BASE>");
    EXPECT_EQ(a.style().size, 40);
    EXPECT_EQ(a.style().color, Color::rgb(0x00ff00));
    EXPECT_FLOAT_EQ(a.bounds().x, 7);
    EXPECT_NE(a.findChild("dot"), nullptr);
    auto& b = root.child<Text>("b");
    EXPECT_EQ(b.text(), "Own");
    EXPECT_EQ(b.style().size, 18);
    // The element's right="0" displaces the style's left="7", which would have kept the text near
    // the left edge.
    EXPECT_GT(b.bounds().x, 300);
    // The first include gives no "who", so the default in the file's own root applies.
    EXPECT_EQ(root.child<Text>("seat1").text(), "nobody");
    EXPECT_EQ(root.child("mine").child<Text>("seat2").text(), "Ann");
    // The width comes from the include, the height from the included file.
    EXPECT_EQ(root.child("mine").size(), (Size{70, 50}));
}

TEST_F(Layouts, TheImagesOfAFileAreThoseThatItsElementsStylesAndIncludesNameOnce) {
    for (const char* image : {"bg.jpg", "knob.png", "own.png"}) writeImage(image, {{RED}});
    writeFile("styles/own.xml", R"(<styles><style name="slider" knob="knob.png"/></styles>)");
    writeFile("row.layout", R"(<layout><image image="own.png"/><image image="sheet/frame.png"/></layout>)");
    writeFile("screen.layout", R"(<layout image="bg.jpg"><slider style="slider"/><include file="row.layout"/>
        <include file="row.layout"/></layout>)");
    using testing::ElementsAre;
    // The order is that of first use: the root, the slider's style, then the included row, whose
    // second include adds nothing. "sheet/frame.png", for which no image was written above, is not
    // listed.
    EXPECT_THAT(layouts().imagesOf("screen.layout"), ElementsAre("bg.jpg", "knob.png", "own.png"));
}

TEST_F(Layouts, MistakesNameTheirFileAndLine) {
    writeFile("loop.layout", "<layout>\n\n<include file='loop.layout'/></layout>");
    const std::pair<const char*, const char*> cases[] = {
        {"\n<panel></text>", "test.layout:3: "},
        {"<marquee/>", "test.layout:2: there is no tag <marquee>"},
        {"<node/>\n<text colour='#ffffff'/>", "test.layout:3: "},
        {"<text color='reddish'/>", "test.layout:2: "},
        {"<node left='near'/>", "test.layout:2: "},
        {"<node left='nan'/>", "test.layout:2: "},
        {"<node size='1 2 3'/>", "test.layout:2: "},
        {"<node anchor='middle'/>", "test.layout:2: "},
        {"<node visible='perhaps'/>", "test.layout:2: "},
        {"<node name='{i}'/>", "test.layout:2: no parameter \"i\""},
        {"<node for='i=1..30000'/>", "test.layout:2: the layout has too many"},
        {"<node style='none'/>", "test.layout:2: there is no style \"none\""},
        {"<style name='s' extends='s'/>\n<node style='s'/>", "test.layout:2: a style or an include contains itself"},
        {"<style name='s' opacity='x'/>\n<node style='s'/>", "test.layout:2: "},
        {"<include file='loop.layout'/>", "loop.layout:"},
        {"<include file='gone.layout'/>", "test.layout:2: there is no layout file \"gone.layout\""},
        {"<charMap image='a.png' cell='4 4' first=''/>", "test.layout:2: "},
        {"<node>\n<animate moveX='5'/></node>", "test.layout:3: "},
        {"<animate scale='1 2' duration='0'/>", "test.layout:2: "},
        {"<animate scale='1 2' times='1 0'/>", "test.layout:2: "},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { show(mistake.first); }, ThrowsMessage<Error>(HasSubstr(mistake.second))) << mistake.first;
    }
    EXPECT_THAT([] { layouts().load("gone.layout"); }, ThrowsMessage<Error>(HasSubstr("gone.layout")));
}

TEST_F(Layouts, TimelinesLoopWithoutDriftAlsoOnCopies) {
    Panel& root = show(R"(<panel name="card"><node name="it" at="100 100">
          <animate moveX="0 60" opacity="255 0" duration="1" delay="0.5" pause="1"/>
          <animate scale="1 3 2" times="0 0.25 1" duration="2" loop="false"/>
        </node></panel>)");
    Node& node = root.child("it");
    // A quarter of a second is exact in binary, so the steps add up to the timeline's points
    // without rounding.
    const auto advance = [](int quarters) {
        while (quarters-- > 0) engine().step(0.25);
    };
    // After half a second the delay is just over and the move is at its start, while the scale has
    // reached its middle value at 0.25 of 2 seconds.
    advance(2);
    EXPECT_EQ(node.position().x, 100);
    EXPECT_FLOAT_EQ(node.scale().x, 3);
    advance(2);
    EXPECT_FLOAT_EQ(node.position().x, 130);
    EXPECT_NEAR(node.opacity(), 127, 1);

    // Copied half way through a move, it still starts from the layout's place.
    Node& copy = root.addCopy(root.child<Widget>("card")).child("it");
    // The node now rests in its pause at 160. The copy began its timeline anew: one second covers
    // the delay and half the move, 100 + 30. Had it started from the 130 where it was copied, it
    // would be at 160.
    advance(4);
    EXPECT_FLOAT_EQ(node.position().x, 160);
    EXPECT_FLOAT_EQ(copy.position().x, 130);
    // The delay counts once, and a round is 1 second of move and 1 of pause. At 23 seconds, 22.5
    // less eleven rounds leaves 0.5, half the move again. The scale does not loop and keeps its
    // last value.
    advance(4 + 8 * 10);
    EXPECT_FLOAT_EQ(node.position().x, 130);
    EXPECT_FLOAT_EQ(node.scale().x, 2);
}

}  // namespace
}  // namespace reef::test
