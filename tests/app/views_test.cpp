/*
 * Drives the shared popups, alerts, toasts, reward windows and loading widgets through a scripted
 * player, then compares what is on screen, what is still open and how often callbacks ran. Most
 * tests open a view through viewManager, tap or let game time pass, and read the texts or node
 * positions left behind. The fixture lays a tap counter under everything, so a touch that slips
 * through a view shows up as a number. Times add up within a test, so a changed wait shifts each
 * later expectation in it.
 */
#include <numbers>

#include "app/utils/direction.h"
#include "app/utils/icon_mgr.h"
#include "app/views/common_view/alert_view.h"
#include "app/views/common_view/html_label.h"
#include "app/views/common_view/loading_bar.h"
#include "app/views/common_view/loading_view.h"
#include "app/views/common_view/popup_view.h"
#include "app/views/common_view/request_view.h"
#include "app/views/common_view/rule_params.h"
#include "app/views/common_view/tip.h"
#include "engine/base/error.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "support/game_test.h"

namespace reef::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Starts with nothing but a full-screen panel at BACKGROUND_Z. Views open above it, so tapsBeneath
// stays 0 as long as they swallow touches.
class Views : public GameTest {
protected:
    Views() {
        startEmpty();
        auto& beneath = viewManager->getScene().addChild(create<Panel>(SCREEN_SIZE), ViewManager::BACKGROUND_Z);
        beneath.onTap([this] { ++tapsBeneath; });
    }

    // The closure writes to the fixture, so it may serve as handler or callback only while the
    // test object lives.
    std::function<void()> countCalls() {
        return [this] { ++calls; };
    }

    int tapsBeneath = 0;
    int calls = 0;
};

// A minimal popup that reports each onClose() through a reference; the counter passed in has to
// outlive the popup.
class NotePopup : public PopupView {
public:
    explicit NotePopup(int& closings)
        : PopupView({.size = {400, 200}, .title = "Note", .isBlankClose = true}), closings_(closings) {}

private:
    void createContent() override {
        // The sentence is wider than the 360 allowed, so it wraps, and the tag around "red" must
        // vanish from the shown text: the player looks for "Plain and red words".
        const std::string words =
            "Plain and <font color=#ff0000 >red</font> words, too many for a single line of this window";
        getContentPanel().add<HTMLLabel>(HTMLLabelParams{.text = words, .textWidth = 360}).setPosition(200, 100);
    }
    void onClose() override { ++closings_; }

    int& closings_;
};

TEST_F(Views, APopupIgnoresTapsInsideAndClosesOnceForTapsOutside) {
    viewManager->getScene().add<NotePopup>(calls).setPosition(SCREEN_CENTER);
    player.tapAt(SCREEN_CENTER);
    EXPECT_TRUE(player.sees("Plain and red words"));

    // Both taps fall outside the window with no waitFrames() between them. The second must neither
    // run onClose() again, which would make calls 2, nor reach the panel below.
    player.press({5, 5}).release().press({5, 5}).release().waitFrames();
    EXPECT_FALSE(player.sees("Note"));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(tapsBeneath, 0);
}

TEST_F(Views, AKeyHasOneViewUntilItIsClosed) {
    ViewBase& first = viewManager->showView(RULE_VIEW, RuleParams{.title = "First"});
    EXPECT_EQ(&viewManager->showView(RULE_VIEW, RuleParams{.title = "Ignored"}), &first);
    // A weak reference shows whether the closed view is really destroyed; a strong one would keep
    // it alive and spoil the check.
    const std::weak_ptr<Node> alive = first.ref();

    viewManager->close(RULE_VIEW);
    viewManager->showView(RULE_VIEW, RuleParams{.title = "Second"});
    // The first view has already given up its key, which now belongs to "Second". Closing it again
    // must not take the new view down, and it has to happen before frames pass, as the old node is
    // gone after them.
    first.close();
    player.waitFrames();
    EXPECT_TRUE(alive.expired());
    EXPECT_TRUE(viewManager->isOpen(RULE_VIEW));
    EXPECT_THAT(player.texts(), testing::Contains("Second"));

    // Both calls below are given RULE_VIEW and it stays open through them, while the unnamed
    // alert, which got the key ALERT_VIEW_1, does not.
    viewManager->alert({});
    viewManager->closeInScene(RULE_VIEW);
    viewManager->closeAll({RULE_VIEW});
    EXPECT_TRUE(viewManager->isOpen(RULE_VIEW));
    EXPECT_FALSE(viewManager->isOpen("ALERT_VIEW_1"));
}

TEST_F(Views, WhatCannotBeOpenedIsNamedInTheError) {
    EXPECT_THAT([] { viewManager->showView("NO_VIEW"); }, ThrowsMessage<Error>("the view(NO_VIEW) is not exist"));
    EXPECT_THAT([] { viewManager->showView(RULE_VIEW, 7); }, ThrowsMessage<Error>(HasSubstr("rule_view")));
    EXPECT_THAT([] { create<ViewBase>("lost"); }, ThrowsMessage<Error>(HasSubstr("from file \"lost.layout\" failed")));
    // The attempt with a wrong parameter type must not leave the key taken, since a taken key
    // hands back its existing view instead of opening one.
    EXPECT_FALSE(viewManager->isOpen(RULE_VIEW));
}

TEST_F(Views, QuickToastsStartHalfASecondApartAndTheSixthIsDropped) {
    // Starts fall at 0, 0.5, 1, 1.5 and 2 seconds, and "6" finds no place. At 1.25 the first three
    // are up. "7" is asked for at 1.75 and starts at 2.5, so at 2.75 the screen holds "4", "5" and
    // "7", the third having ended.
    for (const char* text : {"1", "2", "3", "4", "5", "6"}) viewManager->showTip(text);
    EXPECT_THAT(player.wait(0.25).texts(), ElementsAre("1"));
    EXPECT_THAT(player.wait(1).texts(), ElementsAre("1", "2", "3"));
    player.wait(0.5);
    viewManager->showTip("7");
    EXPECT_THAT(player.wait(1).texts(), ElementsAre("4", "5", "7"));
    EXPECT_THAT(player.wait(2).texts(), ElementsAre());
}

TEST_F(Views, ARepeatedToastIsShownOnceWhileTheFirstIsQueuedAndAgainOnceItHasGone) {
    const std::string failed = _LANG("REQUEST_SERVER_DATA_FAILURE");
    // A queued repeat would start at 1.0 and be visible at 1.2, so two texts there prove that both
    // repeats were dropped. A second later the first toast is gone and the same text is accepted
    // anew.
    for (const std::string& text : {failed, failed, std::string("other"), failed}) viewManager->showTip(text);
    EXPECT_THAT(player.wait(1.2).texts(), ElementsAre(failed, "other"));
    player.wait(1);
    viewManager->showTip(failed);
    EXPECT_THAT(player.wait(0.1).texts(), ElementsAre(failed));
}

TEST_F(Views, AToastIsWholeLongBeforeItStopsRisingAndEndsTwoRisesUp) {
    const Vec2 start{500, 300};
    viewManager->showTip("rising", start);
    // The search finds the node that carries the text, so the loop climbs to the enclosing Tip,
    // the node that moves and fades.
    Node* tip = &player.find("rising");
    while (dynamic_cast<Tip*>(tip) == nullptr) tip = tip->parent();
    // Holding a reference keeps the toast readable after it leaves the scene; its last position
    // and missing parent are checked then.
    const Ref<Node> held = tip->ref();

    // Both follow one clock eased in at 0.6: the fade is done when the rise is not yet half way.
    player.wait(0.2);
    EXPECT_EQ(held->opacity(), Node::OPAQUE);
    EXPECT_LT(distance(held->position(), start), 35);
    // 0.2 + 0.6 = 0.8 seconds: the first rise of 70 is complete. Another 0.75 brings 1.55 seconds,
    // the second 70 and the removal from the scene.
    player.wait(0.6);
    EXPECT_NEAR(distance(held->position(), start + Vec2{0, 70}), 0, 1);
    player.wait(0.75);
    EXPECT_NEAR(distance(held->position(), start + Vec2{0, 140}), 0, 1);
    EXPECT_EQ(held->parent(), nullptr);
}

TEST_F(Views, AToastsStripFitsItsTextAndALongOneWrapsOnTheScreen) {
    // Without text the strip keeps its smallest size. The 300 characters below wrap into several
    // lines, and the strip is then 10 higher than the toast.
    EXPECT_EQ(create<Tip>("")->child("strip").size(), (Size{280, 45}));
    std::string words;
    while (words.size() < 300) words += "fish and chips ";
    const auto tip = create<Tip>(words);
    EXPECT_GT(tip->getHeight(), 60);
    EXPECT_EQ(tip->child("strip").size(), (Size{1104, tip->getHeight() + 10}));
}

TEST_F(Views, RulesStartAtTheTopAndScrollOnlyWhenLong) {
    for (const int lines : {2, 40}) {
        std::string content;
        for (int i = 0; i < lines; ++i) content += "A rule<br />";
        ViewBase& view = viewManager->showView(RULE_VIEW, RuleParams{.content = content});
        const auto& list = view.child<ListView>("listContent");
        EXPECT_NEAR(view.child("txtContent").worldBounds().top(), list.worldBounds().top(), 15);
        EXPECT_EQ(list.range().y > 0, lines == 40);
        // Without closing, the second round would get the two-line view back, because an open key
        // ignores new parameters.
        view.close();
    }
}

TEST_F(Views, ADoubleTapWithinOneFrameConfirmsAnAlertOnce) {
    AlertView& box = viewManager->alert({.buttons = {{.handler = countCalls()}}});
    // The position is read before the first tap, and the touches go straight to the dispatcher, so
    // no frame runs between them and the second one meets an alert that has only just been
    // confirmed.
    const Vec2 button = box.child("btnOk").worldBounds().center();
    for (int i = 0; i < 2; ++i) {
        touches().begin(button);
        touches().end(button);
    }
    EXPECT_EQ(calls, 1);
}

TEST_F(Views, ANamedAlertIsNeverDoubledAndItsHandlerCanKeepItOpen) {
    // A handler that returns true keeps the alert open: the first tap gives 1 < 2, the second 2 <
    // 2, which is false and lets it close.
    const AlertParams params{
        .name = "exitGame", .type = AlertViewType::CONFIRM, .buttons = {{.handler = [this] { return ++calls < 2; }}}};
    EXPECT_EQ(&viewManager->alert(params), &viewManager->alert(params));
    EXPECT_FALSE(player.find("btnOk").worldBounds().intersects(player.find("btnCancel").worldBounds()));

    player.tap("OK");
    EXPECT_TRUE(viewManager->isOpen("exitGame"));
    player.tap("OK");
    EXPECT_FALSE(viewManager->isOpen("exitGame"));
    // The named alert used up number 1 although its key doesn't show it; the repeated call for the
    // same name used none.
    EXPECT_EQ(viewManager->alert({}).name(), "ALERT_VIEW_2");
}

TEST_F(Views, TheWaitOverlayCountsAndSwallowsTouches) {
    // A hide without a show must not push the count below zero. The count runs 0, 1, 2, 1, so the
    // overlay still swallows the first tap; starting from -1 it would be 0 by then and the tap
    // would pass.
    viewManager->hideRequest();
    viewManager->showRequest();
    viewManager->showRequest();
    viewManager->hideRequest();
    player.tapAt({5, 5});
    EXPECT_EQ(tapsBeneath, 0);
    viewManager->hideRequest();
    player.tapAt({5, 5});
    EXPECT_EQ(tapsBeneath, 1);
}

TEST_F(Views, EachKindOfRewardGetsItsPopupAndCallsBackOnce) {
    const AwardItem gold{.goodsId = 1, .amount = 500};
    const struct {
        AwardParams params;
        ViewKey view;
        std::string text;
    } cases[] = {
        {{.awards = {gold}}, AWARD_VIEW, "x500"},
        {{.awards = {{.goodsId = 99, .amount = 2}}}, AWARD_VIEW, "x2"},
        {{.awards = {gold, gold, {.gunId = 2}, gold, gold, {.currencyId = 101}}},
         AWARDS_VIEW,
         _LANG("CURRENCY_NAME_101")},
        {{.gunId = 3}, AWARD_GUN_VIEW, _LANG("SHOP_GUN_3")},
        {{.awards = {{.gunId = 5}}}, AWARD_GUN_VIEW, _LANG("SHOP_GUN_5")},
    };
    // Each case is copied because the table is const and the callback has to be set on its
    // parameters.
    for (auto [params, view, text] : cases) {
        calls = 0;
        params.callback = countCalls();
        viewManager->showAwards(params);
        // The first tap comes right after opening and must not dismiss the reward; the one after a
        // second does.
        player.tapAt(SCREEN_CENTER).wait(1);
        EXPECT_TRUE(viewManager->isOpen(view) && player.sees(text)) << text;
        player.tapAt(SCREEN_CENTER);
        EXPECT_FALSE(viewManager->isOpen(view));
        // An untapped reward leaves by itself between 3 and 4 seconds, as the next test shows, so
        // this wait would catch a second callback from that timer.
        player.wait(4);
        EXPECT_EQ(calls, 1);
    }
    EXPECT_EQ(tapsBeneath, 0);
}

TEST_F(Views, ARewardGivenWhileAnotherIsShownStillCallsBack) {
    viewManager->showAwards({.awards = {{.goodsId = 1, .amount = 1}},
                             .callback = [] { viewManager->showAwards({.awards = {{.goodsId = 1, .amount = 3}}}); }});
    // "x2" is never seen, yet its callback runs. "x3" is requested from inside the first reward's
    // callback, when the window is closing, and still gets shown.
    viewManager->showAwards({.awards = {{.goodsId = 1, .amount = 2}}, .callback = countCalls()});
    EXPECT_THAT(player.wait(3).texts(), ElementsAre("x1"));
    EXPECT_THAT(player.wait(1).texts(), ElementsAre("x3"));
    EXPECT_EQ(calls, 1);
}

TEST_F(Views, TheRewardGridHasFiveColumnsAndEndsAtAnEmptyEntry) {
    std::vector<AwardItem> awards(8, {.goodsId = 1});
    awards[0].amount = 1280000;
    // The empty entry at index 6 ends the list, so the filled one at index 7 is dropped too and
    // six cells remain.
    awards[6] = {};
    viewManager->showAwards({.awards = awards});
    const auto& cells = player.wait(1).find("grid").children();
    ASSERT_EQ(cells.size(), 6U);
    EXPECT_EQ(cells[4]->position(), (Vec2{340, 20}));
    // Index 5 starts the second row: back to the leftmost x, 200 lower than index 4.
    EXPECT_EQ(cells[5]->position(), (Vec2{-340, -180}));
    // English sets a large count's thousands apart, as every other amount of the game.
    EXPECT_TRUE(player.sees("Gold x1,280,000"));
}

TEST_F(Views, TheLoadingScreenGivesTipsExceptInReviewMode) {
    for (const bool cdnStatus : {false, true}) {
        app->cdnStatus = cdnStatus;
        auto& view = viewManager->getScene().add<LoadingView>();
        view.setPercent(25);
        EXPECT_EQ(view.child("spark").position().x, 200);
        EXPECT_EQ(view.child<HTMLLabel>("txtTip").shownText().empty(), !cdnStatus);
    }
}

TEST_F(Views, ALoadingBarShowsItsPictureUpToThePercentage) {
    // Taken before the bar exists, this pixel stands for the background in both comparisons.
    const Pixel blank = player.screenshot().at(5, 5);
    auto& bar = viewManager->getScene().add<LoadingBar>(
        LoadingBar::Params{.image = "common/bar_fill.png", .imageCapInsets = Rect{}, .size = {400, 20}});
    bar.setPosition(SCREEN_CENTER);
    bar.setPercent(50);
    const Image picture = player.screenshot();
    // Half of a 400 wide picture is 200, so the cut lies between these two samples, which are 24
    // apart.
    EXPECT_NE(picture.at(500, 288), blank);
    EXPECT_EQ(picture.at(524, 288), blank);
    bar.setPercent(150);
    EXPECT_EQ(bar.getPercent(), 100);
}

TEST_F(Views, TheIconCacheFreesOnlyWhatNoNodeShows) {
    const auto shown = create<Sprite>(iconMgr().get("gold"));
    // The returned picture is dropped at once, so no node shows "card_1" and removeUnused() may
    // free it. The sprite above keeps "gold" even against a removal by name.
    iconMgr().get("card_1");
    iconMgr().removeUnused();
    EXPECT_EQ(textures().find("icon/card_1.png"), nullptr);
    iconMgr().remove("gold");
    EXPECT_NE(textures().find("icon/gold.png"), nullptr);
}

TEST(Direction, DiagonalsBeginASectorAndAnglesAreNotReduced) {
    using namespace direction;
    // Angles are in eighths of a turn. 1 is 45 degrees, where NORTH begins, and 3 is 135, where
    // WEST takes over. -2 and 10 would be 270 and 90 degrees if reduced to one turn, yet both give
    // EAST.
    const std::pair<double, Direction> cases[] = {{1, NORTH}, {3, WEST}, {5, SOUTH}, {7, EAST}, {-2, EAST}, {10, EAST}};
    for (const auto& [eighths, dir] : cases) {
        EXPECT_EQ(getDir(std::numbers::pi / 4 * eighths), dir);
        EXPECT_EQ(getDir(getAngle(dir)), dir);
    }
}

}  // namespace
}  // namespace reef::test
