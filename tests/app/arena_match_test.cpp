#include <numbers>

#include "app/controllers/role_ctrl.h"
#include "app/error_code.h"
#include "app/views/catch_fish/catch_fish_ui.h"
#include "app/views/catch_fish/main_icon.h"
#include "app/views/common_view/request_view.h"
#include "engine/ui/image_view.h"
#include "server/room_service.h"
#include "support/arena_match.h"
#include "support/game_test.h"

namespace reef::test {
namespace {

using testing::ElementsAre;

/// The entry fee of a rookie match, in treasure cards.
constexpr int ROOKIE_FEE = 5;

class ArenaMatch : public GameTest {
protected:
    void enter(double matchSeconds) {
        enterArenaMatch(*this, battle, matchSeconds);
        gold_ = modelOf<RoleCtrl>().getGold();
    }

    /// Fishes until the server tells of a match under way, and gives the room of that match.
    int fishUntilARunningMatchIsOffered() {
        server.feature<server::ArenaService>().offersRunningMatch = true;
        // A player who has cards already is shown no guide to a first one, which would cover the room.
        role().treasure = 1;
        startInLobby();
        battle.enter();
        player.waitFor([] { return modelOf<ArenaCtrl>().getDoingArena().has_value(); });
        return modelOf<ArenaCtrl>().getDoingArena()->roomId.value_or(0);
    }

    void tapSea() { player.tapAt({SCREEN_CENTER.x, SCREEN_CENTER.y + 60}); }
    static std::vector<std::string> standings() {
        std::vector<std::string> scores;
        for (int row = 1; row <= 4; ++row)
            scores.push_back(Player::textOf("pnlRank" + std::to_string(row) + "/txtScore"));
        return scores;
    }

    Battle battle{*this};
    std::int64_t gold_ = 0;
};

TEST_F(ArenaMatch, FiresOnlyInTheLastTwoMinutesAndWithTheMatchsGold) {
    enter(125);
    EXPECT_THAT(server.game().received(M_CatchFish.enterArena), testing::SizeIs(1));
    tapSea();
    EXPECT_THAT(server.game().received(M_CatchFish.fire), testing::IsEmpty());
    EXPECT_FALSE(viewManager->isOpen(SHOP_VIEW) || viewManager->isOpen(FIRST_RECHARGE_VIEW));

    player.wait(5.5);
    tapSea();
    player.wait(0.5);
    EXPECT_THAT(server.game().received(M_CatchFish.fire), testing::SizeIs(1));
    EXPECT_LT(Battle::model().me().gold, 50000);
    // Not even a push of the room's own kind makes the match's gold the balance.
    battle.push(M_CatchFish.handlePlayerGoldUpdate, {.roleId = Battle::model().me().roleId, .gold = 7});
    EXPECT_EQ(modelOf<RoleCtrl>().getGold(), gold_);
}

TEST_F(ArenaMatch, EveryDropCountsForItsCatcherAndReordersTheRanking) {
    enter(150);
    int other = 0;
    for (const auto& [roleId, seated] : Battle::model().getPlayers()) {
        if (!Battle::model().isMe(roleId)) other = roleId;
    }
    battle.push(M_CatchFish.handleDrop,
                {.roleId = other, .drops = {{.fishId = 0, .gold = 300}, {.fishId = 0, .gold = 40}}});
    battle.push(M_CatchFish.handleDrop, {.roleId = Battle::model().me().roleId, .drops = {{.fishId = 0, .gold = 100}}});
    battle.push(M_CatchFish.handleDrop, {.roleId = 99999, .drops = {{.fishId = 0, .gold = 900}}});
    EXPECT_EQ(Battle::model().getPlayerInfo(other)->score, 340);
    EXPECT_THAT(standings(), ElementsAre("340", "100", "0", "0"));
    EXPECT_TRUE(Player::seesWidget("pnlRank2/imgSelected"));
    EXPECT_FALSE(Player::seesWidget("pnlRank1/imgSelected"));

    // Shots come in radians: a top seat's gun turns from its edge towards the shot.
    const RoomPlayer* top = nullptr;
    for (const auto& [roleId, seated] : Battle::model().getPlayers()) {
        if (Battle::model().getViewPosOfPlayer(seated.pos) <= 2) top = &seated;
    }
    ASSERT_NE(top, nullptr);
    const int seat = Battle::model().getViewPosOfPlayer(top->pos);
    battle.push(M_CatchFish.handleFire,
                {.fireAngle = std::numbers::pi / 4, .fireTime = Battle::model().getNowTime(), .roleId = top->roleId});
    player.wait(0.2);
    EXPECT_NEAR(player.find("playerLayout" + std::to_string(seat) + "/rotate_layout").rotation(), -45, 0.5);

    // Once a player has left, the last row stands blank.
    battle.push(M_CatchFish.handlePlayerLeave, other);
    battle.push(M_CatchFish.handleDrop, {.roleId = Battle::model().me().roleId, .drops = {{.fishId = 0, .gold = 1}}});
    EXPECT_THAT(standings(), ElementsAre("101", "0", "0", ""));
}

TEST_F(ArenaMatch, ASeatSignsWhoIsOfflineOrHasGivenUpAndATopSeatsSignReads) {
    enter(150);
    const RoomPlayer* top = nullptr;
    for (const auto& [roleId, seated] : Battle::model().getPlayers()) {
        if (Battle::model().getViewPosOfPlayer(seated.pos) <= 2) top = &seated;
    }
    ASSERT_NE(top, nullptr);
    const std::string seat = "playerLayout" + std::to_string(Battle::model().getViewPosOfPlayer(top->pos));
    const auto state = [&](int value) {
        battle.push(M_CatchFish.handlePlayerStateUpdate, {.roleId = top->roleId, .state = value});
    };
    state(2);
    const Node& sign = player.find(seat + "/pnlState");
    const auto& picture = player.find<ImageView>(seat + "/imgState");
    EXPECT_EQ(picture.image(), "catch_fish_ui/offline_sign.png");
    state(1);
    EXPECT_FALSE(sign.isVisible());
    state(3);
    EXPECT_TRUE(sign.isVisible());
    EXPECT_EQ(picture.image(), "catch_fish_ui/give_up_sign.png");
    EXPECT_EQ(sign.scale().y, -1);
    // Someone who is not in the room changes nothing.
    battle.push(M_CatchFish.handlePlayerStateUpdate, {.roleId = 99999, .state = 1});
    EXPECT_TRUE(sign.isVisible());
}

TEST_F(ArenaMatch, AimAutoAndLeaveStandUpTheLeftEdgeAndARingTurnsWhileItsModeIsOn) {
    enter(150);
    const auto picture = [](std::string_view icon, std::string_view image) -> const Node* {
        for (const Ref<Node>& part : Player::find("pnlArenaIcons/" + std::string(icon)).children()) {
            const auto* shown = dynamic_cast<const ImageView*>(part.get());
            if (shown != nullptr && shown->image() == image) return shown;
        }
        return nullptr;
    };
    constexpr std::string_view BACKGROUND = "catch_fish_ui/icons/icon_bg.png";
    for (const auto& [icon, height, hasBackground] :
         {std::tuple{"pnlAim", 100, false}, std::tuple{"pnlAuto", 200, false}, std::tuple{"pnlLeave", 300, true}}) {
        const Node& panel = Player::find("pnlArenaIcons/" + std::string(icon));
        EXPECT_EQ(panel.toWorld({MainIcon::SIDE / 2, 0}), (Vec2{40, static_cast<float>(height)})) << icon;
        EXPECT_EQ(picture(icon, BACKGROUND) != nullptr, hasBackground) << icon;
    }

    const Node* ring = picture("pnlAuto", "catch_fish_ui/auto_aim.png");
    ASSERT_NE(ring, nullptr);
    EXPECT_FALSE(ring->isVisible());
    player.tap("pnlArenaIcons/pnlAuto/btnAuto");
    EXPECT_TRUE(Battle::model().isAutoFire());
    EXPECT_TRUE(ring->isVisible());
    const float turned = ring->rotation();
    player.wait(0.5);
    EXPECT_NEAR(std::fmod(ring->rotation() - turned + 360, 360), 90, 5) << "a turn every two seconds";
    player.tap("pnlArenaIcons/pnlAuto/btnAuto");
    EXPECT_FALSE(Battle::model().isAutoFire());
    EXPECT_FALSE(ring->isVisible());
}

TEST_F(ArenaMatch, TheOwnSeatsChangeGunButtonOnlySaysThatGunsStayAsTheyAre) {
    enter(150);
    auto& hud = Player::find<CatchFishUI>(ARENA_FISH_UI.name);
    player.tap(hud.getSelfPlayer().gun()).tap("change_gun").waitForText(_LANG("ARENA_NOT_OPEN_CHANGE_GUN"));
    player.wait(0.3);
    EXPECT_FALSE(viewManager->isOpen(SHOP_VIEW));
    EXPECT_THAT(server.game().received(M_CatchFish.updateGun), testing::IsEmpty());
}

TEST_F(ArenaMatch, TheResultLeadsBackToAnOrdinaryRoomWithTheBalanceAsItWas) {
    enter(4);
    player.waitFor(ARENA_RESULT_VIEW, 6);
    EXPECT_THAT(player.textsIn("listRank"), testing::SizeIs(testing::Ge(4 * 5)));
    player.tapAt(SCREEN_CENTER).waitFor(ARENA_VIEW, 4).waitFor(CATCH_FISH_UI);
    EXPECT_FALSE(Battle::model().isAutoFire());
    EXPECT_EQ(modelOf<RoleCtrl>().getGold(), gold_);
    EXPECT_EQ(role().gold, gold_);
}

TEST_F(ArenaMatch, AMatchCountsOnTheDaysRankingUntilTheDayEndsAndThenItsPlaceIsAnAward) {
    enter(4);
    battle.room().sitter(role().id)->score = 4321;
    player.waitFor(ARENA_RESULT_VIEW, 6);
    // The own place, score and prize on the day's ranking, if it has one.
    const auto ownRow = [&] {
        viewManager->showView(ARENA_RANK_VIEW);
        player.wait(0.3);
        std::vector<std::string> row;
        if (Player::seesWidget("pnlMyRankItem")) {
            for (const char* cell : {"txtRank", "txtScore", "txtAward"})
                row.push_back(Player::textOf(std::string("pnlMyRankItem/") + cell));
        }
        viewManager->close(ARENA_RANK_VIEW);
        return row;
    };
    const std::vector<std::string> today = ownRow();
    ASSERT_THAT(today, ElementsAre("13", "4,321", testing::Not(testing::IsEmpty())));

    skipTime(24 * 3600);
    EXPECT_THAT(ownRow(), testing::IsEmpty());
    viewManager->showView(ARENA_RANK_AWARD);
    player.wait(0.3);
    EXPECT_THAT(player.textsIn("listAward"), ElementsAre("11 Jun 2025", _LANG("ARENA_RANK_AWARD_TYPE_1") + "13",
                                                         today[2], _LANG("ARENA_RANK_AWARD_STATE_1")));
}

TEST_F(ArenaMatch, GivingUpIsConfirmedAndLeadsToAnOrdinaryRoom) {
    enter(150);
    player.tap("btnLeave").waitForText(_LANG("ARENA_GIVE_UP")).tap(_LANG("CANCEL"));
    EXPECT_THAT(server.game().received(M_CatchFish.giveUpArena), testing::IsEmpty());
    player.tap("btnLeave").tap(_LANG("CONFIRM")).waitFor(CATCH_FISH_UI);
    EXPECT_THAT(server.game().received(M_CatchFish.giveUpArena), testing::SizeIs(1));
    EXPECT_FALSE(server.feature<server::RoomService>().roomOf(role().id)->isMatch());
}

// The server ends the match while the player still ponders giving it up: the question goes with the match.
TEST_F(ArenaMatch, AGiveUpConfirmStillOpenWhenTheMatchEndsClosesAndSendsNothing) {
    enter(4);
    player.tap("btnLeave").waitForText(_LANG("ARENA_GIVE_UP"));
    player.waitFor(ARENA_RESULT_VIEW, 6);
    player.wait(0.3);
    EXPECT_FALSE(player.sees(_LANG("ARENA_GIVE_UP")));
    player.tapAt(SCREEN_CENTER).waitFor(ARENA_VIEW, 4).waitFor(CATCH_FISH_UI);
    EXPECT_FALSE(viewManager->isOpen(ARENA_RESULT_VIEW));
    EXPECT_THAT(server.game().received(M_CatchFish.giveUpArena), testing::IsEmpty());
}

TEST_F(ArenaMatch, AskingAgainToEnterTheMatchThatThePlayerSitsInKeepsTheSeat) {
    const int match = enterArenaMatch(*this, battle);
    controller<ArenaCtrl>()->enterArena(match);
    player.wait(1);
    const server::Room* sitting = server.feature<server::RoomService>().roomOf(role().id);
    ASSERT_NE(sitting, nullptr);
    EXPECT_EQ(sitting->id(), match);
}

TEST_F(ArenaMatch, TheStartUpQuestionAboutARunningMatchWaitsQuietlyUntilThePlayerFishes) {
    server.feature<server::ArenaService>().offersRunningMatch = true;
    // A player who has cards already is shown no guide to a first one, which would cover the room.
    role().treasure = 1;
    startInLobby();
    // Held back well past any reply time, the question neither blocks the lobby nor gives up.
    player.wait(8);
    EXPECT_FALSE(viewManager->getRequestView()->isVisible());
    EXPECT_FALSE(modelOf<ArenaCtrl>().getDoingArena().has_value());
    battle.enter();
    player.waitFor([] { return modelOf<ArenaCtrl>().getDoingArena().has_value(); });
    // The day's first room offers the free spin first.
    viewManager->close(DISK_VIEW);
    player.waitFor([] { return Player::seesWidget("btnEnter"); });
    const std::int64_t cards = role().treasure = 20;
    player.tap("btnEnter").waitFor(ARENA_FISH_UI);
    EXPECT_THAT(server.game().received(M_CatchFish.enterArena), testing::SizeIs(1));
    EXPECT_THAT(server.game().received(M_CatchFish.getDoingArena), testing::SizeIs(1));
    // Its fee is paid on entering, once: asking again keeps the seat.
    EXPECT_EQ(role().treasure, cards - ROOKIE_FEE);
    controller<ArenaCtrl>()->enterArena(battle.room().id());
    player.wait(1);
    EXPECT_EQ(role().treasure, cards - ROOKIE_FEE);
}

TEST_F(ArenaMatch, ARunningMatchIsNotEnteredWithoutItsFee) {
    fishUntilARunningMatchIsOffered();
    viewManager->close(DISK_VIEW);
    player.waitFor([] { return Player::seesWidget("btnEnter"); });
    role().treasure = 4;
    player.tap("btnEnter").waitForText(errmsg(GameError::treasureNotEnough));
    EXPECT_FALSE(viewManager->isOpen(ARENA_FISH_UI));
    EXPECT_FALSE(server.feature<server::RoomService>().roomOf(role().id)->isMatch());
    EXPECT_EQ(role().treasure, 4);
}

// A running match asked for by a player who already sits in a room of the list: a room whose match has begun keeps
// the player to it, and one that still waits gives its fee back, so that no match is paid for twice.
TEST_F(ArenaMatch, ARunningMatchIsRefusedToAPlayerWhoseRoomHasBegunItsOwn) {
    const int running = fishUntilARunningMatchIsOffered();
    auto& arena = server.feature<server::ArenaService>();
    const std::int64_t cards = role().treasure = 20;

    // Three wait in this room, so that the player's seat begins its match at once.
    controller<ArenaCtrl>()->joinArena({.roomId = arena.openLobby(2, 1, "", 3).roomId, .type = 2, .level = 1});
    player.waitFor([] { return modelOf<ArenaCtrl>().getBeginRoomId().has_value(); });
    controller<ArenaCtrl>()->enterArena(running);
    player.waitForText(errmsg(CatchFishError::isInArena));
    player.waitFor(ARENA_FISH_UI, 8);
    EXPECT_NE(battle.room().id(), running);
    EXPECT_EQ(role().treasure, cards - ROOKIE_FEE);
}

TEST_F(ArenaMatch, ARunningMatchEnteredWhileARoomStillWaitsGivesBackThatRoomsFee) {
    const int running = fishUntilARunningMatchIsOffered();
    auto& arena = server.feature<server::ArenaService>();
    const std::int64_t cards = role().treasure = 20;

    const int waiting = arena.openLobby(2, 1, "", 0).roomId;
    controller<ArenaCtrl>()->joinArena({.roomId = waiting, .type = 2, .level = 1});
    player.waitFor([] { return modelOf<ArenaCtrl>().isJoin(); });
    EXPECT_EQ(role().treasure, cards - ROOKIE_FEE);
    controller<ArenaCtrl>()->enterArena(running);
    player.waitFor(ARENA_FISH_UI);
    EXPECT_EQ(battle.room().id(), running);
    EXPECT_EQ(role().treasure, cards - ROOKIE_FEE);
    // The room left behind neither holds the seat nor begins a match for it.
    controller<ArenaCtrl>()->getArenaList();
    player.wait(6);
    EXPECT_EQ(modelOf<ArenaCtrl>().getMyRoomId().value_or(0), 0);
    EXPECT_EQ(role().treasure, cards - ROOKIE_FEE);
}

}  // namespace
}  // namespace reef::test
