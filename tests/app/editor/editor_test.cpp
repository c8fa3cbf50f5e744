/*
 * Drives the path editor with touches and held keys and compares the text it writes with the path
 * format of the game. Clicks add, choose, move or delete points according to the keys held; the
 * points form curves, and dataText gives them back as text. Text typed into the box goes the other
 * way through Apply, and Preview swims a fish along the result.
 */
#include "app/views/editor/bezier_editor.h"

#include "app/error_hook.h"
#include "app/utils/table.h"
#include "engine/base/log.h"
#include "engine/input/held_keys.h"
#include "engine/ui/edit_box.h"
#include "support/game_test.h"
#include "utils/bezier_utils.h"

namespace reef::test {
namespace {

using editor::PathPoints;
using enum HeldKey;

// The first segment has three points: start, control and end. Later ones start where the last one
// ended and give only control and end, so four segments make 3 + 3 * 2 = 9 points.
constexpr const char* PATH_1 =
    "{{1080,483,1003,116,734,34,time=3.0},{566,27,756,384,time=4.0},{872,699,361,286,time=4.0},"
    "{130,46,-97,482,time=3.0}}";

/// The editor as the only scene, driven with real touches while keys are held.
class PathEditor : public GameTest {
protected:
    PathEditor() {
        startEmpty();
        const auto made = create<Editor>();
        editor = made.get();
        viewManager->init(made->showWithScene());
        player.waitFrames();
    }

    /// Design points from the bottom left, as the editor's.
    void clickWith(std::initializer_list<HeldKey> keys, Vec2 at) {
        for (const HeldKey key : keys) heldKeys().press(key);
        player.tapAt(at);
        // Keys are let go at once, as a key still held would change the mode of the next click and
        // lock the buttons.
        heldKeys().releaseAll();
    }
    void dragWith(std::initializer_list<HeldKey> keys, Vec2 from, Vec2 to) {
        for (const HeldKey key : keys) heldKeys().press(key);
        // The halfway stop makes the drag a real movement in steps and not one jump.
        player.press(from).moveTo((from + to) / 2).moveTo(to).release();
        heldKeys().releaseAll();
    }
    void addThreePoints() {
        for (const Vec2 at : {Vec2{202, 158}, Vec2{402, 358}, Vec2{602, 158}}) clickWith({shift}, at);
    }

    Editor* editor = nullptr;
};

TEST_F(PathEditor, PrintsAnUncaughtErrorBetweenDashesAndNeverOverTheScene) {
    installConsoleErrorHook();
    expectError("no such frame");
    // The log may already hold lines, so only those added from here on are compared.
    const std::size_t before = log().size();
    reportError("no such frame", "in Editor::preview");
    const std::string rule(40, '-');
    EXPECT_THAT(std::vector(log().begin() + static_cast<std::ptrdiff_t>(before), log().end()),
                testing::ElementsAre(rule, "no such frame", "in Editor::preview", rule));
    EXPECT_EQ(editor->parent()->findChild("debugLayout"), nullptr);
}

TEST_F(PathEditor, AddsPointsByShiftAndWritesTheGamesTextOnceASegmentIsComplete) {
    clickWith({shift}, {202, 158});
    clickWith({shift}, {402, 358});
    EXPECT_EQ(editor->dataText(), "");
    clickWith({shift}, {602, 158});
    // The text uses the game's scale with y counted from the top: 200 to the right becomes 250
    // (124 to 374), and going up from 158 to 358 turns 450 into 200.
    EXPECT_EQ(editor->dataText(), "{{124,450,374,200,624,450,time=5.0}}");
    ASSERT_TRUE(parsePath(editor->dataText()));

    // Shift with another key is another mode, or none; Shift alone on a point of the frame's corner writes 0,576.
    clickWith({shift, ctrl}, {700, 300});
    clickWith({shift, z}, {700, 300});
    EXPECT_EQ(editor->points().points().size(), 3u);
    // A fourth point only begins the next segment, so the text stays as it was until the fifth
    // completes it.
    clickWith({shift}, {102, 57});
    EXPECT_EQ(editor->dataText(), "{{124,450,374,200,624,450,time=5.0}}");
    clickWith({shift}, {802, 358});
    EXPECT_EQ(editor->dataText(), "{{124,450,374,200,624,450,time=5.0},{0,576,874,200,time=5.0}}");
}

TEST_F(PathEditor, MovesOnePointOrAllAndSetsTheTimeOfAControlPoint) {
    addThreePoints();
    dragWith({ctrl}, {402, 358}, {452, 408});
    EXPECT_EQ(editor->dataText(), "{{124,450,437,138,624,450,time=5.0}}");
    // The drag starts away from the points, as with these keys it moves them all: 10 to the right
    // adds 12.5 in the text's scale, and with rounding 124 becomes 137. The y values stay.
    dragWith({ctrl, alt}, {10, 300}, {20, 300});
    EXPECT_EQ(editor->dataText(), "{{137,450,449,138,637,450,time=5.0}}");

    // A path point has no time; the time button then asks for a control point.
    clickWith({ctrl, shift}, {212, 158});
    EXPECT_EQ(player.textOf("txtTime"), "");
    player.type("txtTime", "4").tap("btnTime");
    EXPECT_TRUE(player.sees("Choose a control point first"));
    player.tap("OK");

    clickWith({ctrl, shift}, {462, 408});
    EXPECT_EQ(player.textOf("txtTime"), "5");
    // Text that is only partly a number is refused as a whole, not read as 4.
    player.type("txtTime", "4x").tap("btnTime");
    EXPECT_TRUE(player.sees("Not a time: 4x"));
    player.tap("OK");
    // Times are written with one decimal, so 3.14 comes out as 3.1.
    player.type("txtTime", "3.14").tap("btnTime");
    EXPECT_EQ(editor->dataText(), "{{137,450,449,138,637,450,time=3.1}}");

    // Ctrl+Z goes back step by step.
    heldKeys().press(ctrl);
    heldKeys().press(z);
    heldKeys().release(z);
    heldKeys().release(ctrl);
    // One step back undoes the time alone; the points moved before it keep their places.
    EXPECT_EQ(editor->dataText(), "{{137,450,449,138,637,450,time=5.0}}");
}

TEST_F(PathEditor, DeletesOnlyWhenAskedAndATimeStaysWithItsPoint) {
    addThreePoints();
    clickWith({shift}, {802, 358});
    clickWith({shift}, {902, 158});
    clickWith({ctrl, shift}, {802, 358});
    player.type("txtTime", "7").tap("btnTime");
    // The 7 belongs to the fourth point, the control point of the second segment.
    EXPECT_EQ(editor->dataText(), "{{124,450,374,200,624,450,time=5.0},{874,200,999,450,time=7.0}}");

    clickWith({alt}, {402, 358});
    player.tap("Cancel");
    EXPECT_EQ(editor->points().points().size(), 5u);
    clickWith({alt}, {402, 358});
    player.tap("OK");
    // The old end point is the control point now, and without a time; the timed one is an end point.
    EXPECT_EQ(editor->dataText(), "{{124,450,624,450,874,200,time=5.0}}");
}

TEST_F(PathEditor, HeldKeysLockTheControlsButKeysTypedIntoABoxDoNot) {
    heldKeys().press(alt);
    EXPECT_FALSE(player.canTap("btnApply"));
    heldKeys().releaseAll();
    EXPECT_TRUE(player.canTap("btnApply"));

    player.tapAt(player.find<EditBox>("txtData").worldBounds().center());
    heldKeys().press(ctrl);
    keyboardFocus().typeText("{}");
    // Typing into a focused box clears the held keys, so Ctrl doesn't linger and lock the buttons
    // afterwards.
    EXPECT_FALSE(heldKeys().any());
    EXPECT_EQ(player.textOf("txtData"), "{}");
}

TEST_F(PathEditor, AppliesAPathTextAndSwimsAFishAlongItUntilItsEnd) {
    // Five bare numbers are no path, so Apply adds nothing and Preview has nothing to start on.
    player.type("txtData", "{{1,2,3,4,5}}").tap("btnApply").tap("btnPreview");
    EXPECT_TRUE(editor->points().points().empty());
    EXPECT_FALSE(editor->isPreviewing());

    player.type("txtData", PATH_1).tap("btnApply");
    EXPECT_EQ(editor->points().points().size(), 9u);
    EXPECT_EQ(editor->points().curves().size(), 4u);
    EXPECT_EQ(editor->points().text(), PATH_1);

    player.tap("btnPreview");
    EXPECT_TRUE(editor->isPreviewing());
    EXPECT_TRUE(player.sees("Stop"));
    // The preview must still run here and be over half a second later, which pins its end from
    // both sides.
    player.wait(10.9);
    EXPECT_TRUE(editor->isPreviewing());
    player.wait(0.5);
    EXPECT_FALSE(editor->isPreviewing());
    EXPECT_TRUE(player.sees("Preview"));

    player.type("txtData", "{}").tap("btnApply");
    EXPECT_TRUE(editor->points().points().empty());
}

TEST_F(PathEditor, EveryPathOfTheGameGoesThroughTheViewAndBackUnchanged) {
    for (const Json& row : _CONFIG("fish_path")) {
        const std::string text = row["path"].asString();
        // A fresh set for each row, so that nothing of the path before can hide a failed apply.
        // Going to the view's scale and back must restore each number, and a rounding error would
        // show as changed text.
        PathPoints points(SCREEN_SIZE);
        ASSERT_TRUE(points.apply(text)) << text;
        EXPECT_EQ(points.text(), text);
    }
}

}  // namespace
}  // namespace reef::test
