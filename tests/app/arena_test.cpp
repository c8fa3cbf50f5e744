/*
 * Exercises the arena's controller and model without its views, with the test itself answering
 * requests and pushing notices in the server's place. Replies and pushes change the model, the
 * model dispatches events, and the fixture writes these down as short strings in the order they
 * come. Tests then compare that record and the model's state. Reading the record empties it, so a
 * later comparison covers only what happened since.
 */
#include "app/controllers/arena_ctrl.h"
#include "app/error_code.h"
#include "app/protocol/catch_fish.h"
#include "engine/time/device_clock.h"
#include "support/scripted_test.h"

namespace reef::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int MINE = 7, OTHER = 8;

// The seats are default values. Only their number matters here: none means the room is gone, and
// four means it is full.
ArenaRoom roomOf(int id, std::size_t players, bool isBegan = false) {
    return {.roomId = id, .isBegan = isBegan, .players = std::vector<msg::catch_fish::VipSeat>(players)};
}

/// Notes down the model's events in order, as "add 7" or "began 7".
class Arena : public ScriptedTest {
protected:
    Arena() {
        startConnected();
        model().addEventListener(ArenaModel::EVENT_UPDATE_ARENA_LIST, [this](const ArenaModel::ListUpdate& update) {
            // Indexed by the update's type, so the order of these words has to follow the values
            // of that enumeration.
            constexpr const char* CHANGES[] = {"list", "change", "add", "remove"};
            // An update that carries no room is noted with id 0, which is why a whole new list
            // reads "list 0".
            note(CHANGES[update.type], update.data.value_or(ArenaRoom{}).roomId);
        });
        model().addEventListener(ArenaModel::EVENT_ARENA_BEGAN, [this](int room) { note("mine began", room); });
        model().addEventListener(ArenaModel::EVENT_OTHER_ARENA_BEGAN, [this](int room) { note("began", room); });
        model().addEventListener(ArenaModel::EVENT_UPDATE_ARENA_GOLD,
                                 [this](const auto& score) { note("gold", score.gold); });
    }

    void list(const msg::catch_fish::ArenaList& rooms) {
        ctrl().getArenaList();
        answer(M_CatchFish.getArenaList, rooms);
    }

    std::vector<std::string> heard() { return std::exchange(heard_, {}); }
    // Seconds left on the device clock. It may only be called once a start is known, because
    // value() throws on an empty optional.
    static double countdown() { return model().getBeginTime().value() - deviceClock().now(); }
    static ArenaCtrl& ctrl() { return *controller<ArenaCtrl>(); }
    static ArenaModel& model() { return ctrl().getModel(); }

private:
    void note(const std::string& what, std::int64_t number) { heard_.push_back(what + " " + std::to_string(number)); }

    std::vector<std::string> heard_;
};

TEST_F(Arena, SnapshotsAddChangeAndRemoveRooms) {
    list({.rooms = {roomOf(MINE, 1)}});
    EXPECT_FALSE(model().getMyRoomId() || model().isJoin());
    // Four snapshots, one case each: an empty room that is not listed is ignored, a new room that
    // has begun is added and announced, the same snapshot again is only a change, and an emptied
    // room is removed.
    for (const ArenaRoom& room : {roomOf(9, 0), roomOf(OTHER, 4, true), roomOf(OTHER, 4, true), roomOf(MINE, 0)}) {
        push(M_CatchFish.handleJoinArenaInfoUpdate, room);
    }
    EXPECT_THAT(heard(), ElementsAre("list 0", "add 8", "began 8", "change 8", "remove 7"));
    EXPECT_EQ(model().getArenaList().size(), 1U);
    // Room 8 began, but it is not the player's own, so no countdown exists.
    EXPECT_FALSE(model().getBeginTime());
}

TEST_F(Arena, EveryNoticeOfTheOwnRoomsStartRestartsTheCountdown) {
    // The room is joined once with three seats taken and once with four. Only the full room starts
    // the countdown on the reply to the join alone, without a push.
    for (const std::size_t players : {3U, 4U}) {
        // An own room of 0 means none, so the second round starts unjoined.
        list({.rooms = {roomOf(MINE, players)}, .myRoomId = 0});
        ctrl().joinArena({.roomId = MINE, .password = "open-sesame"});
        answer(M_CatchFish.joinArena, MINE);
        EXPECT_EQ(model().getBeginTime().has_value(), players == 4);
    }
    EXPECT_THAT(heard(), ElementsAre("list 0", "list 0", "mine began 7", "began 7"));
    // The password travels in the request but must not appear in the log.
    EXPECT_THAT(log(), testing::Each(testing::Not(testing::HasSubstr("open-sesame"))));

    // The countdown lasts 5 seconds, so after 3 at most 2 remain. Another room's start must not
    // set it back to 5. The remainder, slightly below 2, is rounded up to 2 for display.
    player.wait(3);
    push(M_CatchFish.handleArenaBegin, OTHER);
    EXPECT_LT(countdown(), 2);
    EXPECT_EQ(model().secondsToBegin(), 2);
    push(M_CatchFish.handleArenaBegin, MINE);
    EXPECT_NEAR(countdown(), 5, 0.2);
    EXPECT_EQ(model().secondsToBegin(), 5);

    ctrl().cancelJoinArena();
    answer(M_CatchFish.cancelJoinArena);
    EXPECT_FALSE(model().isJoin());
    // Leaving ends the membership but keeps the id of the room that began.
    EXPECT_EQ(model().getBeginRoomId(), MINE);
}

TEST_F(Arena, OnlyAGrantedGiveUpEndsTheCountdown) {
    list({.rooms = {roomOf(MINE, 4)}, .myRoomId = MINE});
    push(M_CatchFish.handleArenaBegin, MINE);
    int done = 0;
    // Refuses one request only, so the second attempt is answered by the test.
    server.game().replyTo(M_CatchFish.giveUpArena).refuse(SystemError::argument).once();
    ctrl().giveUpArena(MINE, [&] { ++done; });
    player.waitForText(errmsg(SystemError::argument));
    EXPECT_TRUE(model().isJoin() && model().getBeginTime());

    ctrl().giveUpArena(MINE, [&] { ++done; });
    answer(M_CatchFish.giveUpArena);
    // The callback ran for the granted request and not for the refused one.
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(model().isJoin() || model().getBeginTime());
}

TEST_F(Arena, FrozenMatchPushesAreLostWhileTheListGoesOn) {
    ArenaCtrl::freezeEvents();
    // This push is dropped, not kept for later: after unfreezing only the 20 is heard. The list
    // update between the two passes through the freeze.
    push(M_CatchFish.handleArenaGoldUpdate, {.gold = 10});
    push(M_CatchFish.handleJoinArenaInfoUpdate, roomOf(OTHER, 1));
    ArenaCtrl::unfreezeEvents();
    push(M_CatchFish.handleArenaGoldUpdate, {.gold = 20});
    EXPECT_THAT(heard(), ElementsAre("add 8", "gold 20"));
}

TEST_F(Arena, ARunningMatchIsAnnouncedOnlyWhenThereIsOne) {
    std::vector<int> announced;
    model().addEventListener(ArenaModel::EVENT_GET_DOING_ARENA,
                             [&] { announced.push_back(model().getDoingArena()->roomId.value()); });
    // This first reply names no room. The model's outer optional tells that a reply came, and the
    // inner roomId whether a match is running. The listener reads that inner value
    // unconditionally, so announcing an empty reply would throw.
    ctrl().getDoingArena();
    player.waitFor([] { return model().getDoingArena().has_value(); });
    EXPECT_THAT(announced, IsEmpty());
    ctrl().getDoingArena();
    answer(M_CatchFish.getDoingArena, {.roomId = MINE});
    EXPECT_THAT(announced, ElementsAre(MINE));
}

}  // namespace
}  // namespace reef::test
