/*
 * Plays whole sessions against a scripted server: login, lobby, room entry, leaving, reconnecting
 * and switching accounts. A test sets up the server's answers, triggers a controller call or a
 * tap, then steps frames until the views show the result. The room's controller is replaced from
 * one room to the next, so it is looked up anew through controller<CatchFishCtrl>(), and a
 * weak_ptr to the old one tells whether anything still holds it.
 */
#include "app/controllers/game_ctrl.h"
#include "app/controllers/role_ctrl.h"
#include "app/error_code.h"
#include "app/models/catalogues.h"
#include "app/protocol/role.h"
#include "engine/text/font_library.h"
#include "engine/window/display.h"
#include "support/battle_test.h"

namespace reef::test {
namespace {

class GameFlow : public BattleTest {
protected:
    static Node* shownBattle() { return controller<GameCtrl>()->getCatchFishView(); }
    static bool inLobby() { return Player::seesWidget(GameCtrl::LOBBY_NAME); }
    static long countInScene(std::string_view name) {
        return std::ranges::count_if(viewManager->getScene().children(),
                                     [&](const auto& node) { return node->name() == name; });
    }

    void enterFromLobby() {
        controller<GameCtrl>()->sendToEnterRoom();
        waitForBattle();
    }
    void waitForBattle() {
        // The battle's node alone is not enough: while the cover is up, the entry still counts as
        // under way.
        player.waitFor([] { return shownBattle() != nullptr && !Player::seesWidget("cover"); });
    }
    /// Until the server has answered, which is some frames before the battle is built.
    void askForRoom() {
        // The callback writes to this local by reference, so the wait has to stay in the same
        // scope.
        bool answered = false;
        controller<CatchFishCtrl>()->enterRoom([&] { answered = true; });
        player.waitFor([&] { return answered; });
    }
};

TEST_F(GameFlow, WithoutThePlayersRecordTheGameDoesNotStart) {
    server.game().replyTo(M_Role.getRoleInfo).refuse(SystemError::argument);
    startConnected();
    controller<GameCtrl>()->authSuccess(role().id);

    // The extra second gives a wrongly started game time to show itself before the negative checks
    // below.
    player.waitFor(LOGIN_VIEW).waitForText(errmsg(SystemError::argument)).wait(1);
    EXPECT_FALSE(inLobby());
    EXPECT_FALSE(player.seesWidget(GAME_LOADING_VIEW.name));
    EXPECT_EQ(server.game().connectionCount(), 0);
}

TEST_F(GameFlow, TheLobbysTextsAreDrawnBehindTheLoadingScreenBeforeItGoes) {
    // Set before the start, because the test draws frames itself and counts the glyphs that
    // drawing adds to the atlas.
    options.beforeStart = [] { display().open({.offscreen = true}); };
    startConnected();
    controller<GameCtrl>()->authSuccess(role().id);
    player.waitFor(GAME_LOADING_VIEW);

    // Each frame is drawn after its step, as the running game does.
    std::size_t drawnFirst = SIZE_MAX;
    // Each pass overwrites drawnFirst, so what remains belongs to the frame in which the loading
    // screen closed. An atlas of 120 glyphs before that draw and 123 after it would leave 3 and
    // fail; 120 and 120 leave 0.
    player.waitFor([&] {
        const std::size_t glyphs = fonts().atlas().glyphCount();
        display().draw();
        drawnFirst = fonts().atlas().glyphCount() - glyphs;
        return !viewManager->isOpen(GAME_LOADING_VIEW);
    });
    EXPECT_TRUE(inLobby());
    EXPECT_EQ(drawnFirst, 0U) << "glyphs rasterised in the frame that takes the loading screen down";
}

TEST_F(GameFlow, ANewRoleReadsTheHelpBeforeAnythingIsLoaded) {
    logInAsNewRole();
    player.waitFor(HELP_VIEW).wait(1);
    EXPECT_FALSE(inLobby());
    EXPECT_FALSE(player.seesWidget(GAME_LOADING_VIEW.name));
    player.tap("HELP_VIEW/btnStart");
    waitForLobby();
}

TEST_F(GameFlow, AVipRoomEnteredFromAnotherRoomIsMarkedOnItsOwnModel) {
    battle.enter();
    server.game().on(M_CatchFish.enterVipRoom, [](server::Role& guest, const auto& entry) {
        return RoomInfo{.roomId = entry.roomId,
                        .players = {{.roleId = guest.id, .pos = 2, .gunType = 1, .gunLevel = 10}}};
    });
    // A strong reference, so that the first room's model can still be read after the second room
    // has taken over.
    const auto ordinary = controller<CatchFishCtrl>();
    ordinary->enterVipRoom({.roomId = 77});
    // The first battle already satisfies shownBattle(), so the rotated model is what tells that
    // the new room has arrived.
    player.waitFor([] { return shownBattle() != nullptr && Battle::model().isRotate(); });
    EXPECT_EQ(Battle::model().getVipRoomId(), 77);
    EXPECT_FALSE(ordinary->getModel().isVipRoom());
}

TEST_F(GameFlow, ALaterRecordDoesNotStartTheGameAgain) {
    startInLobby();
    controller<RoleCtrl>()->getRoleInfo(role().id);
    // Checked frame by frame, since a loading screen that opened and closed again would escape a
    // single check at the end.
    for (int frame = 0; frame < 10; ++frame) ASSERT_FALSE(player.waitFrames().seesWidget(GAME_LOADING_VIEW.name));
    EXPECT_FALSE(player.seesWidget("cover"));
}

TEST_F(GameFlow, ARoomIsLeftForALobbyThatHasTheNextRoomsController) {
    startInLobby();
    // An open wheel would hold the balance back.
    modelOf<RoleCtrl>().setState({.disk = true});
    enterFromLobby();
    EXPECT_FALSE(inLobby());
    // Set on the first room's model so that the second entry can show that it begins with a fresh
    // one.
    Battle::model().setAutoFire(true);
    const std::weak_ptr<CatchFishCtrl> first = controller<CatchFishCtrl>();

    const std::int64_t goldBeforeLastShot = role().gold;
    // Fired right before leaving: the shot's cost must still reach the server's record and the
    // lobby's gold text.
    controller<CatchFishCtrl>()->fire({.fireTime = Battle::model().getNowTime()});
    controller<CatchFishCtrl>()->leaveRoom();
    controller<GameCtrl>()->enterHome();
    // Taken before the lobby is up; comparing it later shows that the lobby kept this controller
    // and did not make yet another.
    const auto atLobbysBirth = controller<CatchFishCtrl>();
    waitForLobby();
    EXPECT_EQ(shownBattle(), nullptr);
    EXPECT_TRUE(first.expired()) << "the lobby holds on to the old room";
    EXPECT_EQ(controller<CatchFishCtrl>(), atLobbysBirth);
    EXPECT_LT(role().gold, goldBeforeLastShot);
    EXPECT_EQ(player.textOf("Text_gold"), countOf(role().gold));

    enterFromLobby();
    EXPECT_FALSE(Battle::model().isAutoFire());
    EXPECT_NE(Battle::fish(battle.place(1, {500, 300})), nullptr);
}

TEST_F(GameFlow, AConnectionLostInMidBattleLeadsThroughTheLoginToANewBattle) {
    // With no catches there are no winnings, so a falling balance further down can be put down to
    // shots.
    battle.rules() = {.seat = 3, .robots = 3, .catchChance = 0};
    logInToLobby();
    enterFromLobby();
    Battle::model().setAutoFire(true);
    player.waitFor([&] { return sent(M_CatchFish.fire).size() > 3; });
    const std::weak_ptr<CatchFishCtrl> first = controller<CatchFishCtrl>();

    server.game().dropConnections();
    player.tap(_LANG("RELOGIN")).waitFor(LOGIN_VIEW).waitFrames(2);
    EXPECT_EQ(countInScene(GameCtrl::CLASSIC_BATTLE), 0);
    EXPECT_TRUE(first.expired());

    player.tap("btnStart");
    waitForLobby();
    enterFromLobby();
    const std::int64_t before = role().gold;
    Battle::model().setAutoFire(true);
    // Both sides must agree: the server has charged for a shot in the new battle, and the client's
    // model shows the same balance.
    player.waitFor([&] { return role().gold < before && Battle::model().me().gold == role().gold; });
}

TEST_F(GameFlow, AnAccountSwitchRemovesTheViewsWhileTheirControllersStand) {
    battle.enter();
    const std::weak_ptr<CatchFishCtrl> first = controller<CatchFishCtrl>();
    // Sits in the battle's view and records, at the moment the view is taken down, which
    // controller a lookup still finds. A local struct cannot capture variables, hence the pointer.
    struct Witness : Node {
        void onExit() override { *seen = controller<CatchFishCtrl>(); }
        std::shared_ptr<CatchFishCtrl>* seen = nullptr;
    };
    std::shared_ptr<CatchFishCtrl> seen;
    Battle::view().addChild(create<Witness>()).seen = &seen;

    controller<GameCtrl>()->exitRoom();
    EXPECT_EQ(seen, first.lock());
    // Needed beside the comparison above, which two null pointers would also pass.
    EXPECT_NE(seen, nullptr);
    // This reference would itself keep the controller alive and defeat the expiry check below.
    seen.reset();
    player.waitFor(LOGIN_VIEW).wait(1);
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(server.game().connectionCount(), 0);
}

TEST_F(GameFlow, ReviewModeHasNoLobbyAndNeverTwoBattles) {
    startConnected();
    // Has to precede authSuccess, which here leads straight into a battle.
    app->cdnStatus = false;
    controller<GameCtrl>()->authSuccess(role().id);
    waitForBattle();
    EXPECT_FALSE(inLobby());

    battle.enter();
    EXPECT_EQ(countInScene(GameCtrl::CLASSIC_BATTLE), 1);
    EXPECT_NE(Battle::fish(battle.place(1, {500, 300})), nullptr);
}

TEST_F(GameFlow, ARecordThatDoesNotSeatThePlayerLeavesTheLobbyStanding) {
    startInLobby();
    std::size_t left = 0;
    // Three replies that give the player no seat: a seat for somebody else, then positions 0 and 5
    // for the player.
    for (const auto& [roleId, pos] : {std::pair{role().id + 1, 3}, {role().id, 0}, {role().id, 5}}) {
        server.game().replaceReply(M_CatchFish.enterRoom, {.players = {{.roleId = roleId, .pos = pos}}});
        askForRoom();
        player.wait(0.3);
        EXPECT_TRUE(inLobby());
        EXPECT_EQ(shownBattle(), nullptr);
        EXPECT_TRUE(player.sees(errmsg(SystemError::serialize)));
        // One leave request per refused entry: the total runs 1, 2, 3.
        EXPECT_EQ(sent(M_CatchFish.leaveRoom).size(), ++left);
    }
}

TEST_F(GameFlow, PushesAfterTheEntryReplyWaitForTheBattleAndEarlierOnesAreDropped) {
    constexpr int EARLY = 7001, STAYS = 7002, PASSES = 7003;
    startInLobby();
    // The second pass starts from the battle that the first one ended in.
    for (const char* from : {"the lobby", "another room"}) {
        SCOPED_TRACE(from);
        // Sent before the entry is asked for, so it must not show up among the new battle's
        // players.
        server.game().pushToAll(M_CatchFish.handlePlayerEnter, {.roleId = EARLY, .pos = 1});
        askForRoom();
        // These three depend on their order: seat 2 is taken, freed and taken again, so only a
        // replay in sequence leaves STAYS there.
        server.game().pushToAll(M_CatchFish.handlePlayerEnter, {.roleId = PASSES, .pos = 2});
        server.game().pushToAll(M_CatchFish.handlePlayerLeave, PASSES);
        server.game().pushToAll(M_CatchFish.handlePlayerEnter, {.roleId = STAYS, .pos = 2, .nickname = "Marlin"});
        player.waitFrames(2);
        ASSERT_EQ(shownBattle(), nullptr);
        waitForBattle();

        // Exactly two: the player and STAYS. EARLY or PASSES would make a third.
        EXPECT_THAT(Battle::model().getPlayers(), testing::ElementsAre(testing::_, testing::_));
        EXPECT_NE(Battle::model().getPlayerInfo(STAYS), nullptr);
        EXPECT_TRUE(player.sees("Marlin"));
    }
}

TEST_F(GameFlow, WaitingPushesEndWithTheirConnection) {
    startInLobby();
    askForRoom();
    // Arrives after the entry reply but before the battle is built, so it is still waiting when
    // the connection drops.
    battle.push(M_CatchFish.handleFreeze, {100});
    server.game().dropConnections();
    waitForBattle();
    EXPECT_FALSE(Battle::model().isFrozen());
}

}  // namespace
}  // namespace reef::test
