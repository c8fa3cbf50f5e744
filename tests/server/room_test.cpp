/*
 * Plays in the server's rooms through client sessions and checks seats, pushes, gold, catches,
 * skills, tides and what reaches the disk. The fixture's enter() logs a new guest in, subscribes
 * the session to pushes and joins a room; fire() and hit() then send the player's requests, while
 * bear() puts a fish into a room directly. Tests set the rules before guests enter, and read
 * results from the server's own role and room objects as well as from the pushes. Pushes meant for
 * other guests are looked at after pass() has let some time run.
 */
#include <set>

#include "app/error_code.h"
#include "app/global.h"
#include "app/models/catch_fish/catch_fish_config.h"
#include "app/protocol/lobby.h"
#include "engine/system/temporary_directory.h"
#include "server/arena_service.h"
#include "server/database.h"
#include "server/role_service.h"
#include "server/room_service.h"
#include "server/wallet.h"
#include "support/wire_test.h"

namespace reef::test {
namespace {

using namespace msg::catch_fish;
using testing::ElementsAre;
using testing::IsEmpty;

/// A player with a bare session, who notes the names of the room's pushes.
struct Guest {
    // Points at the server's own role and does not own it: tests change gold and gun level through
    // it and see at once what the server did to them.
    server::Role* role = nullptr;
    std::unique_ptr<Session> client;
    RoomInfo room;
    std::vector<std::string> heard;
    /// As the last count of the open rooms said.
    int fishing = -1;
    // Members are destroyed in reverse order, so this goes first, before the client and the fields
    // that the listeners write to.
    Scope listening;
};

class ServerRoom : public WireTest {
protected:
    static constexpr std::int64_t GOLD = 1000;
    static constexpr int LEVEL = 10;

    // Takes chance out of the tests: without robots, spawning or cards, and with every hit
    // catching, gold and fish can be counted exactly.
    ServerRoom() { service().rules = {.robots = 0, .spawning = false, .catchChance = 1, .cardChance = 0}; }

    server::RoomService& service() { return server->feature<server::RoomService>(); }
    // Dereferences the service's answer, so the guest must be sitting in a room.
    server::Room& roomOf(const Guest& guest) { return *service().roomOf(guest.role->id); }

    /// A guest in a room of a server that keeps its state in that file, where every hit catches and pays a card.
    Guest& enterKeptIn(const std::string& stateFile) {
        options.stateFile = stateFile;
        // Call this before any other guest enters, as an earlier Guest would keep a pointer to a
        // role of the server from before the restart. The rules are set again afterwards because
        // they belong to the server's room service.
        restartServer();
        service().rules = {.robots = 0, .spawning = false, .catchChance = 1, .cardChance = 1};
        return enter();
    }

    Guest& enter() {
        Guest& guest = guests_.emplace_back();
        // The guest is already in the list, so the first is "guest1", and the growing count keeps
        // accounts and nicknames distinct.
        const std::string name = fmt::format("guest{}", guests_.size());
        guest.role = &server->roles().create({.account = name, .nickname = name});
        guest.role->gold = GOLD;
        guest.role->gunLevel = LEVEL;
        guest.client = connect();
        // As a game client does, or the server would drop it in a long tide.
        guest.client->heartbeat(Global::AUTH_HEARTBEAT_INTERVAL);
        // Relies on the newest connection being this guest's, so nothing else may connect between
        // connect() and here.
        game().logIn(game().newestConnection(), *guest.role);
        const auto note = [&](const auto& push, const char* as) {
            guest.client->addEventListener(
                push, [&guest, as](const auto&) { guest.heard.push_back(as); }, guest.listening.watch());
        };
        note(M_CatchFish.handleFire, "fire");
        note(M_CatchFish.handleAim, "aim");
        note(M_CatchFish.handleStopAim, "stopAim");
        note(M_CatchFish.handlePlayerGoldUpdate, "gold");
        note(M_CatchFish.handleDrop, "drop");
        guest.client->addEventListener(
            M_LOBBY.syncLobbyInfo,
            [&guest](const auto& push) { guest.fishing = push.data.value().classicsRoomPlayer.value_or(-1); },
            guest.listening.watch());
        // Comes after the listeners are added, so that pushes caused by entering are heard too,
        // such as the first count of the open rooms.
        guest.room = ask(*guest.client, M_CatchFish.enterRoom).data;
        return guest;
    }

    // The time is the client's figure for the shot and is chosen by the test: a shot at 1.01 after
    // one at 1 is refused for the cool-down, while shots a whole second apart go through.
    ErrorCode fire(Guest& guest, double time) {
        return ask(*guest.client, M_CatchFish.fire, FireInfo{1, time}).errorCode;
    }
    void hit(Guest& guest, int bulletId, int fishId) {
        ask(*guest.client, M_CatchFish.hit, HitInfo{.hits = {{bulletId, fishId}}});
    }
    // Adds one fish of type 1, born three seconds ago, whatever the spawning rule says, and
    // returns the id by which a hit names it.
    static int bear(server::Room& room) { return room.bear({room.spawner().single(1, room.now() - 3)}); }
    void leave(Guest& guest) { ask(*guest.client, M_CatchFish.leaveRoom); }

    // True for a non-empty name without ASCII letters or digits: "中文" passes and "guest1" does
    // not. The cast is needed because std::isalnum is undefined for negative values, which the
    // bytes of UTF-8 text may be where char is signed.
    static bool isChinese(const std::string& name) {
        return !name.empty() &&
               std::ranges::none_of(name, [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
    }

private:
    // A list, because tests and listeners hold references to guests, and adding another must not
    // move them.
    std::list<Guest> guests_;
};

TEST_F(ServerRoom, PlayersTakeTheRobotsSeatsAndAFifthGetsAnotherRoom) {
    // One player and three robots fill the four seats, so each further player up to the fourth has
    // to replace a robot.
    service().rules.robots = 3;
    for (int players = 1; players <= SEAT_COUNT; ++players) {
        const RoomInfo& room = enter().room;
        // A multiset keeps duplicates, so two sitters on one seat would fail the comparison.
        std::multiset<int> seats;
        for (const auto& player : room.players) seats.insert(player.pos);
        EXPECT_THAT(seats, ElementsAre(1, 2, 3, 4));
        EXPECT_EQ(std::ranges::count_if(room.players,
                                        [](const auto& player) { return player.roleId > server::Room::LAST_ROBOT_ID; }),
                  players);
        EXPECT_EQ(room.roomId, 1);
    }
    EXPECT_EQ(enter().room.roomId, 2);
}

TEST_F(ServerRoom, RobotsAndScriptedPlayersBearNamesOfTheirOwnInThePlayersLanguage) {
    service().rules.robots = 3;
    for (const std::string language : {"English", "cn"}) {
        server->setLanguage(language);
        Guest& stays = enter();
        // Players come and go, and take robots' seats, while the robots that they leave alone stay.
        for (int visit = 0; visit < 12; ++visit) {
            Guest& visitor = enter();
            std::set<std::string> names;
            for (const auto& [id, sitter] : roomOf(stays).sitters()) {
                // Guests are named "guest1" and so on, which would fail the check for Chinese
                // names.
                if (id > server::Room::LAST_ROBOT_ID) continue;
                // insert() reports false in second when the name is already there, which is how a
                // repeated name shows.
                EXPECT_TRUE(names.insert(sitter.role->nickname).second) << sitter.role->nickname;
                EXPECT_TRUE(language != "cn" || isChinese(sitter.role->nickname)) << sitter.role->nickname;
            }
            leave(visitor);
        }
        leave(stays);

        auto& arena = server->feature<server::ArenaService>();
        for (int lobby = 0; lobby < 6; ++lobby) {
            std::set<std::string> names;
            // No guest has joined this lobby, so the names on all its seats are checked without a
            // filter.
            for (const auto& seat : arena.openLobby(2, 1, "", SEAT_COUNT).seats) {
                EXPECT_TRUE(names.insert(seat.nickname).second) << seat.nickname;
                EXPECT_TRUE(language != "cn" || isChinese(seat.nickname)) << seat.nickname;
            }
        }
    }
}

TEST_F(ServerRoom, EverybodyHearsHowManyFishInTheOpenRoomsRobotsIncluded) {
    service().rules.robots = 2;
    Guest& first = enter();
    // One player and two robots.
    EXPECT_EQ(first.fishing, 3);
    EXPECT_EQ(ask(*first.client, M_LOBBY.getLobbyInfo).data.classicsRoomPlayer, 3);
    Guest& second = enter();
    pass(0.1);
    EXPECT_EQ(first.fishing, 4) << "the second player took the empty seat";
    Guest& third = enter();
    pass(0.1);
    EXPECT_EQ(first.fishing, 4) << "in place of a robot";
    leave(third);
    leave(second);
    pass(0.1);
    // The robot replaced by the third player does not return: three players and one robot, less
    // the two who left, make 2.
    EXPECT_EQ(first.fishing, 2);
    EXPECT_EQ(third.fishing, 2) << "in the lobby too";
}

TEST_F(ServerRoom, GoldWonOutsideTheRoomShowsOnTheWinnersSeatForTheOthers) {
    Guest& winner = enter();
    Guest& other = enter();
    // The heard list notes just the names of pushes, so a separate listener keeps the content of
    // this one.
    std::optional<PlayerGold> seen;
    Scope listening;
    other.client->addEventListener(
        M_CatchFish.handlePlayerGoldUpdate, [&](const auto& push) { seen = push.data; }, listening.watch());
    server->feature<server::Wallet>().addGold(*winner.role, 1000);
    pass(0.1);
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->roleId, winner.role->id);
    EXPECT_EQ(seen->gold, GOLD + 1000);
    EXPECT_THAT(winner.heard, IsEmpty()) << "a wheel may be holding the winner's own gold back";
}

TEST_F(ServerRoom, ShotsAndLocksGoToTheOthersAndAreNeverEchoed) {
    Guest& shooter = enter();
    Guest& other = enter();
    fire(shooter, 1);
    ask(*shooter.client, M_CatchFish.aim, AimInfo{.objectId = 5});
    ask(*shooter.client, M_CatchFish.stopAim);
    pass(0.1);
    // The shooter hears of the gold that the shot cost, but not of the shot or the lock.
    EXPECT_THAT(shooter.heard, ElementsAre("gold"));
    EXPECT_THAT(other.heard, ElementsAre("fire", "gold", "aim", "stopAim"));
}

// The server counts bullet ids itself. The first shot gets 1, the one refused for the cool-down
// uses up 2, the one refused for lack of gold uses none, and the last gets 3.
TEST_F(ServerRoom, ACoolDownUsesUpAnIdAndALackOfGoldDoesNot) {
    Guest& guest = enter();
    EXPECT_EQ(fire(guest, 1), SystemError::success);
    EXPECT_EQ(fire(guest, 1.01), CatchFishError::fireCding);
    EXPECT_EQ(guest.role->gold, GOLD - LEVEL);
    // A shot costs the gun level, 10 here: 9 gold is too little, and exactly 10 is enough and
    // leaves 0.
    guest.role->gold = LEVEL - 1;
    EXPECT_EQ(fire(guest, 2), GameError::goldNotEnough);
    guest.role->gold = LEVEL;
    EXPECT_EQ(fire(guest, 3), SystemError::success);
    EXPECT_EQ(guest.role->gold, 0);
    EXPECT_THAT(roomOf(guest).sitter(guest.role->id)->bullets, ElementsAre(testing::Key(1), testing::Key(3)));
}

TEST_F(ServerRoom, APaidBulletCatchesOnceAtItsOwnLevelAndTheGoldComesBeforeTheDrop) {
    Guest& guest = enter();
    const int first = bear(roomOf(guest));
    const int second = bear(roomOf(guest));
    hit(guest, 1, first);
    EXPECT_THAT(guest.heard, IsEmpty()) << "a bullet that was never fired";

    fire(guest, 1);
    // Raised after the shot, so the expected pay of 10 times the fish's goldDrop shows that the
    // bullet kept the level it was fired at.
    guest.role->gunLevel = 1000;
    hit(guest, 1, first);
    // Bullet 1 was used up by the first catch, so the second fish must stay in the sea.
    hit(guest, 1, second);
    // The first gold push is the price of the shot, the second the pay for the catch.
    EXPECT_THAT(guest.heard, ElementsAre("gold", "gold", "drop"));
    EXPECT_EQ(guest.role->gold, GOLD - LEVEL + LEVEL * server->table("fish").at(1)["goldDrop"].asInt());
    EXPECT_THAT(roomOf(guest).sea().fishes(), ElementsAre(testing::Key(second)));
}

TEST_F(ServerRoom, ACardOrAPrizeWonWithAShotIsSavedBeforeItsPushLeaves) {
    const TemporaryDirectory folder;
    Guest& guest = enterKeptIn(folder.path() + "state.json");
    server::Room& room = roomOf(guest);
    BornFish rich = room.spawner().single(1, room.now() - 3);
    // A card depends on how rich the fish is, even at a card chance of 1: in the next test a
    // goldDrop of 1 brings none, while 100 would.
    rich.goldDrop = 100;
    const int richId = room.bear({rich});
    const int prizeId = room.bear({room.spawner().single(FishType::PRIZE_FISH, room.now() - 3)});
    fire(guest, 1);
    fire(guest, 2);
    pass(1);

    // The state's files as a crash would leave them right after the hit's pushes, before the next whole write.
    guest.client->request(M_CatchFish.hit, HitInfo{.hits = {{1, richId}, {2, prizeId}}}, [](const auto&) {});
    waitUntil([&] { return guest.role->treasure == 1; });
    const std::string copy = folder.path() + "crashed/state.json";
    // SQLite keeps commits that have not yet reached the main file in the -wal file beside it, so
    // a copy without it could miss the very save under test.
    for (const std::string suffix : {"", "-wal"}) {
        if (const auto bytes = readFile(options.stateFile + suffix)) files().save(copy + suffix, *bytes);
    }

    server::ServerOptions crashed = options;
    crashed.stateFile = copy;
    auto restarted = std::make_unique<server::LocalServer>(crashed);
    EXPECT_EQ(restarted->roles().at(guest.role->id).treasure, 1);
    // The second server is stopped and destroyed before the test opens the same database itself.
    ASSERT_TRUE(restarted->stop());
    restarted.reset();
    server::Database saved(copy, false);
    server::Statement kills = saved.prepare("SELECT item FROM bossKills ORDER BY position");
    ASSERT_TRUE(kills.step());
    EXPECT_EQ(Json::parse(kills.text(0).value_or("")).value()["roleId"].asInt64(), guest.role->id);
    // The prize was recorded exactly once.
    EXPECT_FALSE(kills.step());
}

TEST_F(ServerRoom, ACatchThatABalanceCannotHoldIsNotMadeAndTheStateStaysOneTheNextStartTakes) {
    const TemporaryDirectory folder;
    Guest& guest = enterKeptIn(folder.path() + "state.db");
    server::Room& room = roomOf(guest);
    const auto fish = [&](int goldDrop) {
        BornFish born = room.spawner().single(1, room.now() - 3);
        born.goldDrop = goldDrop;
        return room.bear({born});
    };
    struct Case {
        std::int64_t gold, treasure;
        int goldDrop;
        bool caught;
        std::int64_t goldAfter, treasureAfter;
    };
    const std::int64_t most = server::MOST_AMOUNT;
    // With a gun level of 10, the first case goes from most to most - 10 for the shot and back to
    // most with a pay of 10. In the second the pay is 20, which would end 10 above the bound, so
    // the fish stays and the shot is still paid for. In the third the pay of 1000 gives most -
    // 1000 - 10 + 1000 = most - 10, and the fish is caught without its card.
    for (const auto& [gold, treasure, goldDrop, caught, goldAfter, treasureAfter] : {
             Case{most, 0, 1, true, most, 0},                         // up to the bound exactly
             Case{most, 0, 2, false, most - LEVEL, 0},                // beyond it: nothing is caught
             Case{most - 1000, most, 100, true, most - LEVEL, most},  // the gold fits, the card does not
         }) {
        guest.role->gold = gold;
        guest.role->treasure = treasure;
        const int id = fish(goldDrop);
        // Read before firing, since this is the id that the shot will take. It also serves as the
        // shot's time below: ids grow with the shots, which keeps these clear of the cool-down.
        const int bullet = room.sitter(guest.role->id)->nextBulletId;
        ASSERT_EQ(fire(guest, bullet), SystemError::success);
        hit(guest, bullet, id);
        EXPECT_EQ(guest.role->gold, goldAfter) << goldDrop;
        EXPECT_EQ(guest.role->treasure, treasureAfter) << goldDrop;
        EXPECT_EQ(room.sea().find(id) == nullptr, caught) << goldDrop;
    }
    leave(guest);
    ASSERT_TRUE(server->stop());
    const std::string copy = folder.path() + "stopped/state.db";
    // Just the main file is copied, so the check below also needs stop() to have left the whole
    // state in it.
    files().save(copy, readFile(options.stateFile).value());
    server::ServerOptions stopped = options;
    stopped.stateFile = copy;
    server::LocalServer restarted(stopped);
    // The balance that the third case ended with.
    EXPECT_EQ(restarted.roles().at(guest.role->id).gold, most - LEVEL);
}

TEST_F(ServerRoom, AMatchsBulletsStillInTheWaterAtItsEndCatchNothing) {
    Guest& guest = enter();
    server::Room& match = service().open(
        {.kind = server::RoomTerms::Kind::arena, .type = 2, .level = 1, .bullets = GOLD, .matchSeconds = 10});
    // The guest entered an ordinary room to get a logged-in session, and leaves it before taking a
    // seat in the match.
    service().leave(*guest.role);
    match.enter(*guest.role);
    const int first = bear(match);
    const int second = bear(match);
    fire(guest, match.now());
    // Both bullets are fired while the match runs; the second is held back until after the end.
    fire(guest, match.now());
    hit(guest, 1, first);
    const std::int64_t score = match.sitter(guest.role->id)->score;
    EXPECT_GT(score, 0);

    // Goes just past the end, so that the time limit is the one thing that differs between the two
    // hits.
    pass(match.endsAt() - match.now() + 0.1);
    hit(guest, 2, second);
    EXPECT_EQ(match.sitter(guest.role->id)->score, score);
    EXPECT_EQ(std::ranges::count(guest.heard, "drop"), 1);
}

TEST_F(ServerRoom, ASkillNeedsItsChargeAndUsesItUp) {
    Guest& guest = enter();
    // What one fish of type 1 pays at the guest's gun level.
    const std::int64_t pay = LEVEL * server->table("fish").at(1)["goldDrop"].asInt();
    auto& profile = server->feature<server::RoleService>().profileOf(guest.role->id);
    profile.frozenCharge = profile.critCharge = profile.sliceCharge = server::RoleService::SKILL_CHARGE;
    // Bears a new fish for each call, so a refusal cannot come from the fish having been caught
    // before.
    const auto slice = [&] {
        return ask(*guest.client, M_CatchFish.slice, SliceInfo{.sliceFish = {bear(roomOf(guest))}}).errorCode;
    };

    // The first round spends the charges and the second finds them empty.
    for (const ErrorCode expected : {SystemError::success, CatchFishError::energyNotFull}) {
        EXPECT_EQ(ask(*guest.client, M_CatchFish.freeze).errorCode, expected);
        EXPECT_EQ(ask(*guest.client, M_CatchFish.crit).errorCode, expected);
    }
    EXPECT_NE(roomOf(guest).sea().freezeTime(), 0);
    EXPECT_EQ(slice(), SystemError::success);
    // The slice costs one gun level, and its fish pays double because the crit is still running.
    EXPECT_EQ(guest.role->gold, GOLD - LEVEL + 2 * pay);

    pass(6);
    EXPECT_EQ(slice(), SystemError::success);
    // Six seconds later the crit is over, so this fish pays once. The slice still passes without a
    // new charge, as one charge covers a span of time rather than a single slice.
    EXPECT_EQ(guest.role->gold, GOLD - 2 * LEVEL + 3 * pay);
    pass(5);
    // Eleven seconds after the first slice that span has ended, and so has the freeze.
    EXPECT_EQ(slice(), CatchFishError::energyNotFull);
    EXPECT_EQ(roomOf(guest).sea().freezeTime(), 0);
}

TEST_F(ServerRoom, NobodyReportsHitsForAnotherPlayer) {
    Guest& shooter = enter();
    Guest& other = enter();
    const int fishId = bear(roomOf(shooter));
    fire(shooter, 1);
    // The bullet is real and paid for and every hit catches, so if the report were accepted in the
    // shooter's name the fish would be gone.
    ask(*other.client, M_CatchFish.robotHit, HitInfo{{{1, fishId}}, shooter.role->id});
    EXPECT_NE(roomOf(shooter).sea().find(fishId), nullptr);
}

TEST_F(ServerRoom, TheSeaStaysStockedThroughATideAndUsesNoIdTwice) {
    // Set before anyone enters, so that the room already has fish when the guest gets its first
    // view of it.
    service().rules.spawning = true;
    Guest& guest = enter();
    EXPECT_THAT(guest.room.fishes, testing::Not(IsEmpty()));
    int lastId = guest.room.fishes.back().objectId;
    int tides = 0;
    std::set<int> types;
    const auto born = [&](const auto& push) {
        for (const auto& fish : push.data.value().fishes) {
            // Ids must rise strictly from the last fish seen on entering, which rules out using
            // one twice, also across the tide.
            EXPECT_GT(fish.objectId, lastId);
            lastId = fish.objectId;
            types.insert(fish.type);
        }
    };
    Scope listening;
    guest.client->addEventListener(M_CatchFish.handleFishBorn, born, listening.watch());
    guest.client->addEventListener(
        M_CatchFish.handleFishStrikes, [&](const auto&) { ++tides; }, listening.watch());

    // Fourteen steps of 20 seconds, 280 in all, in which exactly one tide is expected. The number
    // of fish is checked after each step, so a sea that ran empty or overfull would show on the
    // way.
    for (int seconds = 0; seconds < 280; seconds += 20) {
        pass(20);
        EXPECT_THAT(roomOf(guest).sea().fishes().size(), testing::AllOf(testing::Gt(10), testing::Lt(150)));
    }
    EXPECT_EQ(tides, 1);
    EXPECT_GT(types.size(), 20);
    // The set is sorted, so its last element is the highest type born.
    EXPECT_GE(*types.rbegin(), FishType::SAME_FISH);
}

}  // namespace
}  // namespace reef::test
