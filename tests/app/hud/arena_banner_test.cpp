/*
 * Follows the arena banner from joining a queue through the countdown to the enterArena request.
 * The fixture prepares the server's replies and enters a battle; the tests then push room updates,
 * let time pass and compare the banner's texts and the requests sent.
 */
#include "app/controllers/arena_ctrl.h"
#include "hud_test.h"

namespace reef::test {
namespace {

using testing::ElementsAre;

constexpr int ROOM = 5;

class ArenaBanner : public HudTest {
protected:
    ArenaBanner() {
        // A refused request is still listed by sent(), which is all that the tests look at.
        server.game().replyTo(M_CatchFish.enterArena).refuse(SystemError::argument);
        server.game().on(M_CatchFish.cancelJoinArena, [](server::Role&) {});
        server.game().on(M_CatchFish.giveUpArena, [](server::Role&, int) {});
        battle.enter();
    }

    void pushRoom(std::size_t players, bool began = false) {
        battle.push(M_CatchFish.handleJoinArenaInfoUpdate, {.roomId = ROOM,
                                                            .type = ArenaModel::TYPE_TREASURE,
                                                            .level = 1,
                                                            .isBegan = began,
                                                            .players = std::vector<msg::catch_fish::VipSeat>(players)});
    }
    void join() {
        // The room update alone brings up no banner; it appears once joinSuc() has named the room.
        pushRoom(2);
        EXPECT_FALSE(player.seesWidget("arenaTip"));
        modelOf<ArenaCtrl>().joinSuc(ROOM);
    }
};

TEST_F(ArenaBanner, CountsThePlayersThenTheSecondsAndEntersOnce) {
    join();
    pushRoom(3);
    EXPECT_THAT(player.textsIn("arenaTip"), ElementsAre("Rookie Match", "Players 3/4", "Cancel"));

    pushRoom(4, true);
    player.wait(2.1);
    // A late update without the began flag must not turn the countdown back into a player count.
    pushRoom(4);
    EXPECT_THAT(player.textsIn("arenaTip"), ElementsAre("Match starting", "Entering in 3 s", "Cancel"));

    battle.push(M_CatchFish.handleArenaBegin, ROOM);
    // With 3 s left, 4.8 s would have run the first count out. Nothing sent by then shows that the
    // begin push starts the count anew.
    player.wait(4.8);
    EXPECT_TRUE(sent(M_CatchFish.enterArena).empty());
    player.wait(3);
    EXPECT_THAT(sent(M_CatchFish.enterArena), ElementsAre(ROOM));
}

TEST_F(ArenaBanner, LeavingTheQueueIsImmediateButGivingUpIsConfirmed) {
    join();
    player.tap("btnCancelJoin").waitForText(_LANG("ARENA_CANCEL_JOIN_SUC"));

    join();
    pushRoom(4, true);
    // Six seconds outlast the countdown, so an empty enterArena list proves that giving up stopped
    // it.
    player.tap("btnCancelJoin").waitForText(_LANG("ARENA_GIVE_UP")).tap("btnOk").wait(6);
    EXPECT_THAT(sent(M_CatchFish.giveUpArena), ElementsAre(ROOM));
    EXPECT_FALSE(player.seesWidget("arenaTip"));
    EXPECT_TRUE(sent(M_CatchFish.enterArena).empty());
}

TEST_F(ArenaBanner, TheCountdownGoesOnInTheNextRoom) {
    join();
    pushRoom(4, true);
    battle.enter();
    EXPECT_TRUE(player.sees("Match starting"));
    player.wait(6);
    EXPECT_THAT(sent(M_CatchFish.enterArena), ElementsAre(ROOM));
}

TEST_F(ArenaBanner, OffersARunningMatchUntilTheNextJoinUpdate) {
    modelOf<ArenaCtrl>().setDoingArena({.roomId = 9, .type = ArenaModel::TYPE_TREASURE, .level = 1});
    EXPECT_THAT(player.textsIn("arenaTip"), ElementsAre("Rookie Match", "Match in progress", "Enter"));
    player.tap("btnEnter");
    EXPECT_THAT(sent(M_CatchFish.enterArena), ElementsAre(9));
    pushRoom(1);
    EXPECT_FALSE(player.seesWidget("arenaTip"));
}

}  // namespace
}  // namespace reef::test
