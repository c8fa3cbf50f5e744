/*
 * Drives one edit box as a player would, through touches and the shared keyboard focus, and checks
 * its text, what it shows and the order of the events it reports. The typing helpers talk to
 * whatever holds the focus and not to the box, so keys reach it once a tap or beginEditing() has
 * given it the focus. Recorded events pile up through a test, which is why the expected lists
 * start at the first focus.
 */
#include "engine/ui/edit_box.h"

#include "engine/input/touch_dispatcher.h"
#include "engine/system/device.h"
#include "engine/ui/layout/layout_library.h"
#include "support/picture_test.h"

namespace reef::test {
namespace {

using enum EditEvent;
using testing::ElementsAre;

class EditBoxes : public PictureTest {
protected:
    EditBoxes() {
        box.onEdit([this](EditEvent event) { events.push_back(event); });
    }

    static void tap(Vec2 point) {
        touches().begin(point);
        touches().end(point);
    }
    static void type(std::string_view text) { keyboardFocus().typeText(text); }
    static void press(EditKey key, EditModifiers modifiers = {}) { keyboardFocus().pressKey(key, modifiers); }

    /// Chinese characters are 20 points wide in it, and its text begins at x = 105.
    EditBox& box = place<EditBox>({100, 100}, Size{200, 40}, TextStyle{.size = 20});
    std::vector<EditEvent> events;
};

// Without the focus "lost" goes nowhere and escape is refused. Return ends the editing before it
// is reported itself. Three letters typed at once make one change, and the left key makes none.
TEST_F(EditBoxes, ReportAnEditFromTheTapToTheReturnKey) {
    box.setPlaceHolder("Name");
    type("lost");
    EXPECT_EQ(box.shownText(), "Name");
    EXPECT_FALSE(keyboardFocus().pressKey(EditKey::escape));

    tap({150, 120});
    type("Ann");
    press(EditKey::left);
    press(EditKey::enter);
    type("lost");
    EXPECT_EQ(box.getText(), "Ann");
    EXPECT_THAT(events, ElementsAre(began, changed, ended, returned));
}

TEST_F(EditBoxes, TakeOnlyWhatTheirModeAndLimitAllow) {
    // The limit counts characters that the mode has let through, not bytes: of "-1.5x００67" the
    // digits 1, 5, 6 and 7 pass, the full-width zeros do not, and a limit of 3 keeps "156". A
    // limit of 0 means none.
    const struct {
        InputMode mode;
        size_t limit;
        const char* typed;
        const char* kept;
    } cases[] = {
        {InputMode::singleLine, 3, "捕鱼a达人", "捕鱼a"},   {InputMode::singleLine, 0, "a\r\n\tb", "ab"},
        {InputMode::numeric, 3, "-1.5x００67", "156"},      {InputMode::decimal, 0, "1.5.2", "1.52"},
        {InputMode::phoneNumber, 0, "+86 13a8", "+86 138"}, {InputMode::url, 0, "pa密ss!", "pass!"},
    };
    box.beginEditing();
    for (const auto& [mode, limit, typed, kept] : cases) {
        box.setInputMode(mode);
        box.setMaxLength(limit);
        // With everything selected, the typed text replaces what the previous case left.
        press(EditKey::selectAll);
        type(typed);
        EXPECT_EQ(box.getText(), kept);
    }
}

TEST_F(EditBoxes, AProgramMayWriteMoreThanTheLimitButTheTypistCannotAddToIt) {
    box.setMaxLength(3);
    box.setText("abcdef");
    EXPECT_EQ(box.getText(), "abc");
    // Unlike setText(), this does not cut. With six characters against a limit of three, typing
    // adds nothing, yet backspace still works.
    box.setWholeText("abcdef");
    box.beginEditing();
    type("g");
    EXPECT_EQ(box.getText(), "abcdef");
    press(EditKey::backspace);
    EXPECT_EQ(box.getText(), "abcde");
}

TEST_F(EditBoxes, ASuggestionIsReplacedByTypingAndTypingCutByTheLimitIsReported) {
    box.setMaxLength(7);
    box.setText("ABC5677");
    box.setSelectedOnFocus(true);
    // The touch that gives the focus selects the whole suggestion, and sliding during it does not
    // narrow the selection, so seven characters replace seven.
    touches().begin({127, 120});
    touches().move({140, 120});
    touches().end({140, 120});
    type("Tester1");
    EXPECT_EQ(box.getText(), "Tester1");
    // A tap while already editing places the caret instead of selecting all again, so "x" finds no
    // room and is reported as full.
    tap({127, 120});
    type("x");
    device().setClipboard("yz");
    press(EditKey::paste);
    // A character that the mode refuses is dropped without a report, and the text already there is
    // not filtered anew.
    box.setInputMode(InputMode::numeric);
    type("z");
    EXPECT_EQ(box.getText(), "Tester1");
    EXPECT_THAT(events, ElementsAre(began, changed, full, full));
}

TEST_F(EditBoxes, SelectCopyAndPasteByKeysAndByDragging) {
    box.setText("一二三四五");
    // Characters part at 105, 125, 145 and 165. 127 is nearest to 125 and 162 to 165, which
    // selects the second and third.
    touches().begin({127, 120});
    touches().move({162, 120});
    touches().end({162, 120});
    press(EditKey::cut);
    EXPECT_EQ(device().clipboard(), "二三");
    press(EditKey::end);
    press(EditKey::paste);
    EXPECT_EQ(box.getText(), "一四五二三");

    box.setText("big red fish");
    press(EditKey::backspace, {.word = true});
    press(EditKey::home);
    press(EditKey::backspace);
    // The selection takes the space after the word along: "big " becomes "a ", and the next delete
    // removes the "r" of "red".
    press(EditKey::right, {.shift = true, .word = true});
    type("a ");
    press(EditKey::del);
    EXPECT_EQ(box.getText(), "a ed ");
}

TEST_F(EditBoxes, APasswordIsNeitherShownNorCopied) {
    device().setClipboard("before");
    box.setPassword(true);
    box.beginEditing();
    type("密码12");
    press(EditKey::selectAll);
    // Cutting from a password does nothing at all: the text stays, and so does the clipboard.
    press(EditKey::cut);
    EXPECT_EQ(box.shownText(), "••••");
    EXPECT_EQ(box.getText(), "密码12");
    EXPECT_EQ(device().clipboard(), "before");
}

TEST_F(EditBoxes, ACopyOfOneFromALayoutKeepsItsRules) {
    const auto model = layouts().make<EditBox>(
        R"(<editBox size="200 40" holder="PIN" maxLength="4" inputMode="numeric" password="true"/>)");
    auto& copy = dynamic_cast<EditBox&>(scene->addChild(model->clone()));
    EXPECT_EQ(copy.shownText(), "PIN");
    copy.beginEditing();
    type("1a23456");
    EXPECT_EQ(copy.getText(), "1234");
    EXPECT_EQ(copy.shownText(), "••••");
}

TEST_F(EditBoxes, ACompositionIsShownButIsNoTextUntilItIsCommitted) {
    box.setMaxLength(3);
    box.setText("大鱼");
    box.beginEditing();
    press(EditKey::left);
    // A cursor place of 99, past the five letters, is accepted. During a composition backspace and
    // return leave the box alone, and the limit of three does not hold it back.
    keyboardFocus().compose("shayu", 99);
    press(EditKey::backspace);
    press(EditKey::enter);
    EXPECT_EQ(box.shownText(), "大shayu鱼");
    EXPECT_EQ(box.getText(), "大鱼");

    type("鲨鱼");
    // The tap elsewhere ends the editing and drops this unfinished letter.
    keyboardFocus().compose("x", 1);
    tap({500, 500});
    EXPECT_EQ(box.shownText(), "大鲨鱼");
    // The limit took only one of the two.
    EXPECT_THAT(events, ElementsAre(began, changed, full, ended));
}

TEST_F(EditBoxes, EditingEndsBeforeAButtonHearsItsTapEvenOneLyingOnTheBox) {
    std::vector<EditEvent> heardBeforeTap;
    place<Panel>({260, 100}, Size{40, 40}).onTap([&] { heardBeforeTap = events; });
    tap({150, 120});
    tap({280, 120});
    EXPECT_THAT(heardBeforeTap, ElementsAre(began, ended));
}

TEST_F(EditBoxes, GiveUpTheKeyboardWhenHiddenOrRemoved) {
    box.beginEditing();
    scene->setVisible(false);
    run(0.05);
    EXPECT_THAT(events, ElementsAre(began, ended));

    scene->setVisible(true);
    box.beginEditing();
    // The field leaves the scene from within its own report, so it has to survive its handler and
    // still give up the keyboard.
    box.onEdit([](EditEvent, TextField& field) { field.removeFromParent(); });
    type("a");
    run(0.05);
    EXPECT_EQ(keyboardFocus().inputArea(), std::nullopt);
}

TEST_F(EditBoxes, ALongTextScrollsWithTheCaretAndStaysInsideTheBox) {
    box.beginEditing();
    type("国国国国国国国国国国国国国国国国国国国国");
    // Twenty characters take 400 points but 190 fit between 105 and 295, so the text moves left by
    // about 210 and must be clipped at the box.
    EXPECT_NEAR(keyboardFocus().inputArea()->right(), 295, 0.1);
    shoot();
    EXPECT_EQ(at(294, 120), WHITE);
    for (float x = 0; x < 104; ++x) ASSERT_EQ(at(x, 120), BLACK) << x;

    press(EditKey::home);
    EXPECT_NEAR(keyboardFocus().inputArea()->x, 105, 0.1);
}

}  // namespace
}  // namespace reef::test
