/*
 * Checks widgets by what a player sees and does: drawn pixels, touches and the handlers they set
 * off. The fixture's pictures have one colour each, so a single pixel tells which of them a widget
 * shows. The last test builds a whole layout and holds its clone against it, first pixel by pixel
 * and then by changing the clone alone.
 */
#include "engine/scene/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/check_box.h"
#include "engine/ui/image_view.h"
#include "engine/ui/layout/layout_library.h"
#include "engine/ui/list_view.h"
#include "engine/ui/slider.h"
#include "support/touch_test.h"

namespace reef::test {
namespace {

using testing::ElementsAre;

/// With three pictures of 20 x 20 points.
class Widgets : public TouchTest {
protected:
    Widgets() {
        writeImage("red.png", {{RED}});
        writeImage("green.png", {{GREEN}});
        writeImage("blue.png", {{BLUE}});
    }

    // Draws a new frame with each call, so a change made just before is seen. A second pixel of
    // that same frame is read with at().
    Pixel colorAt(float x, float y) {
        shoot();
        return at(x, y);
    }
};

TEST_F(Widgets, AButtonShowsItsState) {
    auto& button = place<Button>({}, "red.png", "green.png", "blue.png");
    touches().begin({10, 10});
    EXPECT_EQ(colorAt(10, 10), GREEN);
    touches().end({10, 10});
    EXPECT_EQ(colorAt(10, 10), RED);
    button.setEnabled(false);
    EXPECT_EQ(colorAt(10, 10), BLUE);
    // The button is still disabled but has lost its picture for that state, so it shows the normal
    // one in grey: three equal channels above zero.
    button.setImages("red.png");
    const Pixel grey = colorAt(10, 10);
    EXPECT_GT(grey.g, 0);
    EXPECT_THAT(grey, near(grey.g, grey.g, grey.g));
}

TEST_F(Widgets, ACheckBoxReportsOnlyThePlayersTaps) {
    std::vector<bool> changes;
    auto& box = place<CheckBox>({}, CheckBoxImages{.box = "red.png", .mark = "green.png"});
    box.onChange([&](bool selected) { changes.push_back(selected); });
    tap({10, 10});
    EXPECT_EQ(colorAt(10, 10), GREEN);
    // The finger leaves the box before it is lifted, so the mark stays for the next tap to remove.
    drag({10, 10}, {100, 10});
    tap({10, 10});
    EXPECT_EQ(colorAt(10, 10), RED);
    // Selecting from the program is not reported, which keeps the list at two changes.
    box.setSelected(true);
    EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(Widgets, TheTapHookRunsAfterTheHandlersOfACompletedTapOnly) {
    std::vector<std::string> heard;
    Widget::setTapHook([&](Widget& tapped) { heard.push_back("hook " + tapped.name()); });
    auto& button = place<Button>({}, "red.png");
    button.setName("btn");
    button.onTouch([&](const TouchEvent& event) {
        if (event.phase == TouchPhase::ended) heard.emplace_back("handler");
    });
    // This image accepts touches but has no handler, and its tap does not reach the hook.
    place<ImageView>({50, 0}, "red.png").setTouchEnabled(true);
    tap({10, 10});
    drag({10, 10}, {100, 100});
    tap({60, 10});
    // The hook is shared by all widgets and refers to a local of this test, so it has to be
    // cleared before the test ends.
    Widget::setTapHook({});
    tap({10, 10});
    EXPECT_THAT(heard, ElementsAre("handler", "hook btn", "handler"));
}

TEST_F(Widgets, ASliderFollowsTheFingerInWholePercentsToEitherEnd) {
    std::vector<float> changes;
    int releases = 0;
    auto& slider = place<Slider>({100, 100}, "green.png");
    slider.setSize({400, 4});
    slider.setKnob("blue.png");
    slider.onChange([&](float percent) { changes.push_back(percent); });
    slider.onTap([&] { ++releases; });

    // The track spans just 100 to 104 in height, yet a finger at 110 takes hold. 101 of 400 points
    // is 25.25 percent and becomes 25, so the following move to 200, exactly 25, is no change.
    touches().begin({201, 110});
    EXPECT_EQ(colorAt(200, 108), BLUE);
    for (const Vec2 point : {Vec2{200, 110}, {900, 300}, {0, 0}}) touches().move(point);
    // Lifted far above the slider, the finger still sets (300 - 100) / 400 = 50 percent and counts
    // as a tap.
    touches().end({300, 400});
    EXPECT_THAT(changes, ElementsAre(25, 100, 0, 50));
    EXPECT_EQ(releases, 1);
}

TEST_F(Widgets, ABarFillsFromItsStartWithoutSqueezingItsPicture) {
    writeImage("bar.png", {{RED, RED, GREEN, GREEN}});
    auto& bar = place<ProgressBar>({}, "bar.png");
    // The picture is 80 points wide, so half of it ends at 40. Were it squeezed into that half,
    // the pixel at 35 would be green.
    bar.setPercent(50);
    EXPECT_EQ(colorAt(35, 10), RED);
    EXPECT_EQ(at(45, 10), BLACK);
    // Now the bar starts at its right end, and the picture's right half stays, from 40 to 80.
    bar.setDirection(BarDirection::left);
    EXPECT_EQ(colorAt(35, 10), BLACK);
    EXPECT_EQ(at(45, 10), GREEN);
    // NaN compares false with both bounds and would slip through a plain clamp, so it needs its
    // own way to 0.
    for (const auto& [given, kept] : {std::pair{150.f, 100.f}, {-5.f, 0.f}, {NAN, 0.f}}) {
        bar.setPercent(given);
        EXPECT_EQ(bar.percent(), kept);
    }
}

TEST_F(Widgets, ACopyLooksTheSameAndLivesItsOwnLife) {
    const auto model = layouts().parse(R"(<layout size="300 200" background="#102030">
          <button name="btn" image="red.png" size="90 30" text="Buy" captionName="txtBuy" right="10" top="10"/>
          <checkBox image="red.png" mark="green.png" selected="true" left="10" top="10"/>
          <slider image="green.png" track="blue.png" knob="red.png" percent="40" size="100 10" top="50"/>
          <editBox text="Ann" size="100 30" left="10" bottom="80"/>
          <sprite image="blue.png" at="150 100" rotation="30"><image image="red.png" scale="0.5"/></sprite>
          <list name="list" size="100% 60" bottom="0"><image for="i=1..5" image="green.png" opacity="{i}0"/></list>
        </layout>)",
                                       "model");
    int taps = 0;
    model->child<Button>("btn").onTap([&] { ++taps; });
    scene->addChild(model).setPosition({});
    Widget& copy = scene->addChild(model->clone());
    // The roots are 300 wide, so at this distance they do not overlap, and a pixel's twin lies 400
    // further right.
    copy.setPosition(400, 0);

    shoot();
    int differences = 0;
    for (float y = 0; y < 200; ++y) {
        for (float x = 0; x < 300; ++x) {
            const Pixel pixel = at(x, y);
            differences += !near(pixel.r, pixel.g, pixel.b).Matches(at(x + 400, y));
        }
    }
    EXPECT_EQ(differences, 0);

    tap(copy.child("btn").worldBounds().center());
    // A clone does not take the model's tap handler along.
    EXPECT_EQ(taps, 0);
    copy.child<Button>("btn").setCaption("Sell");
    EXPECT_EQ(copy.child<Text>("txtBuy").text(), "Sell");
    EXPECT_EQ(model->child<Text>("txtBuy").text(), "Buy");

    copy.setSize({500, 200});
    // The rule right="10" lives on in the copy: 500 - 10 = 490.
    EXPECT_EQ(copy.child("btn").bounds().right(), 490);
    copy.child<ListView>("list").add<ImageView>("red.png");
    // Six pictures of 20 in a height of 60 leave 60 to scroll. The model still has five, which
    // leave 40.
    EXPECT_EQ(copy.child<ListView>("list").range().y, 60);
    EXPECT_EQ(model->child<ListView>("list").range().y, 40);
}

}  // namespace
}  // namespace reef::test
