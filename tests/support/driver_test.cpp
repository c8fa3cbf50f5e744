// Every other test trusts the driver and the gallery's checks to notice a fault. These show that they do.

#include <gtest/gtest-spi.h>

#include "engine/base/error.h"
#include "engine/scene/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/scroll_view.h"
#include "gallery/gallery.h"
#include "support/game_test.h"

namespace reef::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Gives each test a bare node to build on, and a record of which buttons were really tapped, in
// order.
class Driver : public GameTest {
protected:
    Driver() {
        // The scene belongs to a running client, so this has to come before the stage is added.
        startEmpty();
        stage = &viewManager->getScene().add<Node>();
    }

    Button& addButton(Node& parent, const std::string& name, Vec2 position) {
        auto& button = parent.add<Button>("common/btn_main.png");
        button.setName(name);
        button.setPosition(position);
        // Records the name and not the caption, so that buttons with the same caption can be told
        // apart. The name is captured by copy because the handler outlives this call.
        button.onTap([this, name] { tapped.push_back(name); });
        return button;
    }

    // Call it after adding the button at (150, 150): a later sibling lies on top and takes the
    // touch. Buttons from x = 500 onwards stay clear of it.
    void addCover() {
        auto& cover = stage->add<Panel>(Size{300, 300});
        cover.setName("pnlCover");
        cover.setTouchEnabled(true);
    }

    Node* stage;
    std::vector<std::string> tapped;
};

// Twenty rows of 100 points fill a view 200 high, with row 0 at the top (y = 1900) and row 19 at
// the bottom (y = 0), so most taps need scrolling first.
TEST_F(Driver, TapsByNameOrCaptionAndScrollsToWhatItTaps) {
    auto& list = stage->add<ScrollView>(Size{400, 200});
    list.setContentSize({400, 2000});
    for (int i = 0; i < 20; ++i) {
        auto& row = list.add<Panel>(Size{400, 100});
        row.setPosition(0, 1900.f - 100 * i);
        row.add<Text>(fmt::format("Row {}", i)).setPosition(80, 50);
        addButton(row, fmt::format("btn{}", i), {300, 50}).setCaption("Take");
    }

    // All twenty buttons are captioned "Take", so the bare caption must pick the first, btn0, even
    // after the list was scrolled down to btn19. The path form narrows the search to one row.
    player.tap("btn19").tap("Take").tap("Row 12/Take");
    EXPECT_THAT(tapped, ElementsAre("btn19", "btn0", "btn12"));

    const float before = list.offset().y;
    // The drag starts on a button, yet must move the list and not count as a tap, so the record
    // stays at three.
    player.drag("btn12", {0, 120}).wait(1);
    EXPECT_NEAR(list.offset().y, before + 120, 25);
    EXPECT_EQ(tapped.size(), 3);
}

TEST_F(Driver, SaysWhyATapCannotBeMade) {
    addButton(*stage, "btnCovered", {150, 150});
    addCover();
    addButton(*stage, "btnAway", {1200, 150});
    addButton(*stage, "btnOff", {500, 150}).setEnabled(false);
    addButton(*stage, "btnHidden", {700, 150}).setVisible(false);

    for (const auto& [name, reason] : {std::pair{"btnCovered", "covered by pnlCover"},
                                       {"btnAway", "off the screen"},
                                       {"btnOff", "disabled"},
                                       {"btnHidden", "nothing of that name"}}) {
        const auto tap = [&, name = name] { player.tap(name); };
        EXPECT_THAT(tap, ThrowsMessage<Error>(HasSubstr(reason)));
    }
    // A refused tap must not reach a handler either.
    EXPECT_TRUE(tapped.empty());
}

TEST_F(Driver, TypesOverWhatABoxHoldsAndSeesWholeNumbersOnly) {
    auto& box = stage->add<EditBox>();
    box.setPosition(SCREEN_CENTER);
    player.type(box, "old").type(box, "鱼 x5000");

    EXPECT_EQ(box.getText(), "鱼 x5000");
    // A part of the text is enough for a match, but "x500" must not match here, since another
    // digit follows it.
    EXPECT_TRUE(player.sees("x5000"));
    EXPECT_FALSE(player.sees("x500"));
}

TEST_F(Driver, AnUnannouncedProblemFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(stage->add<Sprite>("no/such.png"), "no/such.png");
    EXPECT_NONFATAL_FAILURE(guarded([] { fail("broken"); }), "broken");
    // The temporary watch is destroyed at the end of the statement, and that is when it reports
    // the error that did not come.
    EXPECT_NONFATAL_FAILURE(ProblemWatch().expectError("awaited"), "never came");
}

TEST_F(Driver, TheGalleryFindsOverflowsSmallLettersUnreachableButtonsAndLeaks) {
    auto& caption = stage->add<Text>("Far too many words for this box");
    caption.setBox({.size = {60, 24}});
    addButton(*stage, "btnCovered", {150, 150});
    addCover();
    addButton(*stage, "btnAway", {1200, 150});
    addButton(*stage, "btnFine", {500, 150});
    // Letters are judged at the size they are drawn at: as set, as their box shrinks them and as a parent scales them.
    stage->add<Text>("Small print", TextStyle{.size = 12}).setPosition(SCREEN_CENTER);
    // From 18 points, a box of 0.85 of the words' width shrinks them to about 15, one of 0.6 to about 11.
    const auto addShrunk = [this](Node& parent, std::string_view words, float share) {
        auto& text = parent.add<Text>(words, TextStyle{.size = 18});
        text.setBox({.size = {text.textSize().width * share, 30}, .shrinkToFit = true});
        text.setPosition(SCREEN_CENTER);
    };
    addShrunk(*stage, "A tile's long name", 0.6f);
    addShrunk(*stage, "Just fits", 0.85f);
    auto& scaled = stage->add<Node>();
    scaled.setScale(0.8f);
    // The same words pass on the stage at 18 × 0.85, about 15 points, but fail here, where the
    // parent's scale brings them to about 12.
    addShrunk(scaled, "Just fits", 0.85f);
    // The list must match exactly and in order, so it also shows that btnFine and the unscaled
    // "Just fits" are not reported.
    EXPECT_THAT(layoutFaults(*stage, *stage),
                ElementsAre(HasSubstr("overflows"), HasSubstr("\"Small print\" is drawn at 12"),
                            HasSubstr("\"A tile's long name\" is drawn at"), HasSubstr("\"Just fits\" is drawn at"),
                            HasSubstr("btnCovered"), HasSubstr("btnAway")));

    // This extra reference is the leak: it keeps the stage alive after closing, which the check
    // has to notice.
    const Ref<Node> stillHeld = stage->ref();
    EXPECT_FALSE(goesWhenClosed(*stage, player));
}

}  // namespace
}  // namespace reef::test
