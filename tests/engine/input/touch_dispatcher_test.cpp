/*
 * Sends touches at points of a scene and checks which widget or layer answers. Squares record
 * their taps by name in one list, which tapAt() empties as it reads, so successive taps do not
 * mix. Tests that need the steps of a touch call begin, move, end and cancel on the dispatcher
 * themselves. The cases cover stacking order, transforms, clipping, swallowing, and widgets that
 * disappear while a touch is under way.
 */
#include "engine/base/error.h"
#include "engine/ui/panel.h"
#include "support/touch_test.h"

namespace reef::test {
namespace {

using enum TouchPhase;
using testing::ElementsAre;
using testing::IsEmpty;

class Touches : public TouchTest {
protected:
    /// A square of 100 points that records its taps under its name.
    Panel& addSquare(Node& parent, const std::string& name, Vec2 corner = {}, int z = 0) {
        Panel& square = parent.addChild(create<Panel>(Size{100, 100}), z);
        square.setPosition(corner);
        // The name is captured by value, because the handler outlives this call.
        square.onTap([this, name] { tapped.push_back(name); });
        return square;
    }

    std::vector<std::string> tapAt(Vec2 point) {
        tap(point);
        return std::exchange(tapped, {});
    }

    std::vector<std::string> tapped;
};

// The steps build on one another: every change takes the current winner out, and the next one down
// must answer. Among equal z the later arrival wins, so "late" comes before "early".
TEST_F(Touches, GoToTheTopmostWidgetThatCanTakeThem) {
    addSquare(*scene, "floor", {}, -1);
    Panel& parent = addSquare(*scene, "parent");
    addSquare(parent, "beneath", {}, -1);
    Panel& high = addSquare(parent, "high", {}, 2);
    Panel& early = addSquare(parent, "early");
    Panel& late = addSquare(parent, "late");

    const std::pair<std::function<void()>, const char*> steps[] = {
        {[] {}, "high"},
        {[&] { high.setBright(false); }, "high"},
        {[&] { high.setVisible(false); }, "late"},
        {[&] { late.setEnabled(false); }, "early"},
        {[&] { early.setTouchEnabled(false); }, "parent"},
        {[&] { parent.setTouchEnabled(false); }, "beneath"},
        {[&] { parent.setVisible(false); }, "floor"},
    };
    for (const auto& [change, expected] : steps) {
        change();
        EXPECT_THAT(tapAt({50, 50}), ElementsAre(expected));
    }
}

TEST_F(Touches, FollowTransformsAndStopAtClips) {
    Panel& turned = addSquare(*scene, "turned", {500, 300});
    turned.setRotation(90);
    turned.setScale({2, -1});
    // Scale and turn send a local point (x, y) to (500 - y, 300 - 2x), so the square covers 400 to
    // 500 across and 100 to 300 up. The second point lies where the square would be without them.
    EXPECT_THAT(tapAt({450, 150}), ElementsAre("turned"));
    EXPECT_THAT(tapAt({550, 350}), IsEmpty());

    auto& panel = place<Panel>({}, Size{50, 50});
    addSquare(panel, "inner");
    // The inner square reaches past its panel of 50 points. Until clipping is on, the part outside
    // can be tapped.
    EXPECT_THAT(tapAt({75, 25}), ElementsAre("inner"));
    panel.setClipping(true);
    EXPECT_THAT(tapAt({75, 25}), IsEmpty());
    EXPECT_THAT(tapAt({25, 25}), ElementsAre("inner"));

    // A touch that begins inside the clip and ends outside it is no tap, though the end still lies
    // within the inner square's own bounds.
    touches().begin({25, 25});
    touches().end({75, 25});
    EXPECT_THAT(tapped, IsEmpty());
}

TEST_F(Touches, EndAsATapOnlyOnTheirWidget) {
    std::vector<TouchPhase> phases;
    Panel& square = addSquare(*scene, "square");
    square.onTouch([&](const TouchEvent& event) { phases.push_back(event.phase); });
    addSquare(*scene, "neighbour", {100, 0});

    touches().begin({50, 50});
    EXPECT_TRUE(square.isHighlighted());
    touches().move({150, 50});
    EXPECT_FALSE(square.isHighlighted());
    // The widget where a touch began keeps it. Ending over the neighbour cancels it there, and the
    // neighbour gets no tap.
    touches().end({150, 50});
    EXPECT_THAT(std::exchange(phases, {}), ElementsAre(began, moved, cancelled));

    touches().begin({50, 50});
    // A second begin without an end first cancels the touch under way. After cancel() there is no
    // touch left, so the following end reports nothing.
    touches().begin({60, 50});
    touches().cancel();
    touches().end({60, 50});
    EXPECT_THAT(phases, ElementsAre(began, cancelled, began, cancelled));
    EXPECT_THAT(tapped, IsEmpty());

    touches().begin({50, 50});
    // Leaving the square does not give up the touch; coming back before the end still makes a tap.
    touches().move({150, 50});
    touches().end({60, 50});
    EXPECT_THAT(tapped, ElementsAre("square"));
}

TEST_F(Touches, ReachLayerListenersUntilSomethingSwallows) {
    const auto listen = [&](const std::string& name, int z, Swallow swallow) -> Node& {
        Node& layer = scene->addChild(create<Node>(), z);
        const auto record = [this, name](const Touch& touch) {
            // Recording the end alone gives one entry per tap and layer.
            if (touch.phase == ended) tapped.push_back(name);
        };
        touches().addListener(layer, record, swallow);
        return layer;
    };
    listen("sea", -1, Swallow::no);
    addSquare(*scene, "button");
    listen("glass", 1, Swallow::no);
    // The button swallows the touch, so "sea" below it hears nothing. Beside the button, the touch
    // falls through to it.
    EXPECT_THAT(tapAt({50, 50}), ElementsAre("glass", "button"));
    EXPECT_THAT(tapAt({500, 50}), ElementsAre("glass", "sea"));

    Node& wall = listen("wall", 2, Swallow::yes);
    EXPECT_THAT(tapAt({50, 50}), ElementsAre("wall"));
    // The listener belongs to its node, so removing the node removes the listener too.
    wall.removeFromParent();
    EXPECT_THAT(tapAt({50, 50}), ElementsAre("glass", "button"));
}

// The widget is removed, hidden or disabled between the begin and the end of a touch. The
// dispatcher must then drop the touch without a tap.
TEST_F(Touches, SurviveWhateverHappensToTheirWidget) {
    const std::function<void(Panel&)> mishaps[] = {
        [](Panel& square) { square.removeFromParent(); },
        [](Panel& square) { square.setVisible(false); },
        [](Panel& square) { square.setEnabled(false); },
    };
    for (const auto& mishap : mishaps) {
        Panel& square = addSquare(*scene, "square");
        touches().begin({50, 50});
        mishap(square);
        // Lets frames pass, so that a removed square is really gone before the touch goes on. From
        // here the test must not use the reference.
        run(0.1);
        touches().move({55, 50});
        touches().end({55, 50});
        EXPECT_THAT(tapped, IsEmpty());
    }

    // The handler removes its own square and then fails. The error must be reported once, and the
    // next touch must work as usual.
    addSquare(*scene, "").onTap([this] {
        scene->removeAllChildren();
        fail("a broken handler");
    });
    tap({50, 50});
    EXPECT_THAT(takeComplaints(), ElementsAre(testing::HasSubstr("a broken handler")));
    addSquare(*scene, "next");
    EXPECT_THAT(tapAt({50, 50}), ElementsAre("next"));
}

}  // namespace
}  // namespace reef::test
