/*
 * Walks through the help pages, the gameplay help and the new role's intro with taps and drags,
 * checking which buttons are offered and how each view is left.
 */
#include "app/controllers/guide_ctrl.h"
#include "app/controllers/login_ctrl.h"
#include "app/views/help/help_params.h"
#include "engine/ui/list_view.h"
#include "engine/ui/page_view.h"
#include "support/game_test.h"

namespace reef::test {
namespace {

using Help = GameTest;

TEST_F(Help, TheNextButtonIsGoneOnlyOnTheLastPage) {
    startEmpty();
    viewManager->showView(HELP_VIEW);
    EXPECT_FALSE(player.seesWidget("btnStart"));
    EXPECT_FALSE(player.seesWidget("btnPrev"));
    // Pages count from 0, so three taps reach page 3, the last one.
    player.tap("btnNext").tap("btnNext").tap("btnNext").wait(1);
    EXPECT_FALSE(player.seesWidget("btnNext"));

    player.drag("pageHelp", {500, 0}).wait(1);
    EXPECT_TRUE(player.seesWidget("btnNext"));
    player.tap("btnExit").waitForClosed(HELP_VIEW);
}

TEST_F(Help, EveryPageButTheFirstLeadsBackAndTheLastOneLeadsOut) {
    for (const bool guide : {false, true}) {
        startEmpty();
        bool entered = false;
        viewManager->showView(HELP_VIEW, HelpParams{.isGuide = guide, .callback = [&] { entered = true; }});
        auto& pages = player.find<PageView>("pageHelp");
        player.tap("btnNext").tap("btnNext").wait(1);
        // Two pages on and one back is page 1, and two more taps lead to page 3.
        player.tap("btnPrev").wait(1);
        EXPECT_EQ(pages.currentPage(), 1);
        player.tap("btnNext").tap("btnNext").wait(1);
        EXPECT_EQ(pages.currentPage(), 3);
        EXPECT_TRUE(player.seesWidget("btnPrev"));
        // Without the guide's start button the last page offers its own way out.
        EXPECT_EQ(player.seesWidget("btnDone"), !guide);
        player.tap(guide ? "btnStart" : "btnDone").waitForClosed(HELP_VIEW);
        EXPECT_TRUE(entered);
    }
}

TEST_F(Help, TheGameplayHelpLeavesOutSwitchedFeaturesAndPutsTheRichestFishFirst) {
    startConnected();
    modelOf<LoginCtrl>().setPlayerStatus(Json::object({{"fund", true}, {"box", true}}).as<PlayerStatus>());
    viewManager->showView(PLAY_GUIDE_VIEW);
    EXPECT_EQ(player.find<ListView>("listPlay").items().size(), 6U);
    EXPECT_EQ(player.textOf("entry/txtName"), _LANG("RULE_NAME_2"));

    player.press(player.find("PLAY_GUIDE_RATE_TITLE").worldBounds().center());
    EXPECT_FALSE(player.seesWidget("listPlay"));
    auto& grid = player.find<ScrollView>("svwRate");
    // The y axis grows upwards: rate40 stands at the top left, 150 below the upper edge of 1020,
    // and rate11 at the bottom right.
    EXPECT_EQ(grid.contentSize(), (Size{750, 1020}));
    EXPECT_EQ(grid.child("rate40").position(), (Vec2{20, 870}));
    EXPECT_EQ(grid.child("rate11").position(), (Vec2{620, 20}));
}

TEST_F(Help, EveryWayOutOfTheIntroEndsItForThisRun) {
    const std::vector<std::string> ways[] = {
        {"btn_freshbird"}, {"btn_oldbird", "mask", "btnBack"}, {"btn_oldbird", "mask", "mask", "mask"}};
    for (const auto& taps : ways) {
        startConnected();
        int closings = 0;
        // Declared after the counter, so the listener is gone before the counter it refers to.
        Scope scope;
        scope.listen(modelOf<GuideCtrl>(), GuideModel::EVENT_CLOSE_NEW_USER_GUIDE, [&] { ++closings; });
        viewManager->showView(NEW_USER_GUIDE_VIEW);
        for (const std::string& target : taps) {
            // Tested before each tap, so the flag may turn only with the last tap of a way. The
            // count of one afterwards rules out a doubled closing event.
            EXPECT_FALSE(app->hasShowNewGuide);
            player.tap(target);
        }
        EXPECT_TRUE(app->hasShowNewGuide);
        EXPECT_EQ(closings, 1);
    }
}

}  // namespace
}  // namespace reef::test
