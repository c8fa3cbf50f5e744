/*
 * Puts the older lobby in the place of the live one and checks its texts, its delayed music, its
 * buttons and their breathing motion. `open` has to run first in each test, as it starts the game,
 * takes the live lobby away and leaves `lobby` pointing at the older view.
 */
#include "app/models/catalogues.h"
#include "app/views/lobby/legacy/older_lobby_view.h"

#include "app/controllers/game_ctrl.h"
#include "app/protocol/role.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "support/game_test.h"

namespace reef::legacy::test {
namespace {

using reef::test::GameTest;
using testing::HasSubstr;
using testing::Not;

/// The live lobby makes way for the older one, which no screen opens.
class OlderLobby : public GameTest {
protected:
    void open() {
        startInLobby();
        player.find(GameCtrl::LOBBY_NAME).removeFromParent();
        player.wait(3);
        // The opening music must not be playing at this point, or the later checks could not tell
        // who started it.
        ASSERT_THAT(audio().currentMusic(), Not(HasSubstr("bgm_opening")));
        lobby = &viewManager->getScene().add<MainView>();
        ASSERT_EQ(lobby->position(), SCREEN_CENTER);
        player.waitFrames();
    }

    MainView* lobby = nullptr;
};

TEST_F(OlderLobby, ShowsThePlayerFollowsHisPushesAndPlaysItsMusicAfterTwoSeconds) {
    open();
    EXPECT_EQ(player.textOf("Text_playerName"), role().nickname);
    EXPECT_EQ(player.textOf("Text_gold"), countOf(role().gold));
    EXPECT_EQ(player.textOf("Text_wPk"), "0");
    EXPECT_FALSE(player.textOf("Text_onLine").empty());

    server.game().pushToAll(M_Role.handleGoldUpdate, 4321);
    server.game().pushToAll(M_Role.handleTreasureUpdate, 17);
    player.waitForText("4,321");
    EXPECT_EQ(player.textOf("Text_card"), "17");

    // The two waits, 1.5 and 0.5 seconds, put one check before the two-second delay is over and
    // one after it.
    player.wait(1.5);
    EXPECT_THAT(audio().currentMusic(), Not(HasSubstr("bgm_opening")));
    player.wait(0.5);
    EXPECT_THAT(audio().currentMusic(), HasSubstr("bgm_opening"));
}

TEST_F(OlderLobby, LeavingBeforeTheMusicSilencesItAndTheComingRoomOnlyToasts) {
    open();
    player.tap("Button_10000gun");
    EXPECT_TRUE(player.sees("Coming soon, stay tuned"));
    lobby->removeFromParent();
    // Three seconds outlast the delay, so a timer left behind by the removed view would be heard.
    player.wait(3);
    EXPECT_THAT(audio().currentMusic(), Not(HasSubstr("bgm_opening")));
}

TEST_F(OlderLobby, TheBreathSquashesAButtonAndRestsBetween) {
    open();
    Node& button = player.find("Button_first_charge");
    MainView::runBreathAction(button);
    // After 0.3 seconds the button is near its squashed shape, 0.8 wide and 1.15 high; at 1.3
    // seconds it rests at exactly its own size.
    player.wait(0.3);
    EXPECT_NEAR(button.scale().x, 0.8, 0.05);
    EXPECT_NEAR(button.scale().y, 1.15, 0.05);
    player.wait(1.0);
    EXPECT_EQ(button.scale(), (Vec2{1, 1}));
}

TEST_F(OlderLobby, QuickStartEntersARoom) {
    open();
    player.tap("Button_qiuckStart").waitFor([] { return controller<GameCtrl>()->getCatchFishView() != nullptr; });
}

}  // namespace
}  // namespace reef::legacy::test
