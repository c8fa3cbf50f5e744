/*
 * Tests the rules a room's model keeps about seats, guns, prices and the spacing of shots, and how
 * the controller treats refused requests. The first three tests need only a role record and feed a
 * model of their own from a handmade room. The last two enter a real battle, because they depend
 * on a server's refusal coming back through the controller.
 */
#include "app/controllers/game_ctrl.h"
#include "app/error_code.h"
#include "support/battle_test.h"
#include "support/role_record.h"

namespace reef::test {
namespace {

constexpr int OTHER = 900001;
constexpr double PI = std::numbers::pi;

class RoomModel : public BattleTest {
protected:
    /// A record of a room that is 100 seconds old.
    RoomInfo record(int seat, int gunType = 1) {
        // The other player takes the next seat, with 4 wrapping round to 1, and a third is given
        // seat 9, which does not exist. The own 50 gold pays for just one shot at gun level 50.
        return {.players = {{.roleId = role().id, .pos = seat, .gold = 50, .gunType = gunType, .gunLevel = 50},
                            {.roleId = OTHER, .pos = seat % SEAT_COUNT + 1},
                            {.roleId = OTHER + 1, .pos = 9}},
                .curTime = 5100,
                .createTime = 5000};
    }

    Scope listening;
};

TEST_F(RoomModel, TheOwnGunIsAtTheBottomFromEverySeat) {
    startWithRecord(*this);
    const struct {
        int seat, viewSeat;
        double upwards;
        Vec2 start;
    } cases[] = {
        {1, 3, 1.5 * PI, {310, 1}}, {2, 4, 1.5 * PI, {714, 1}}, {3, 3, PI / 2, {714, 575}}, {4, 4, PI / 2, {310, 575}}};
    for (const auto& [seat, viewSeat, upwards, start] : cases) {
        SCOPED_TRACE(seat);
        CatchFishModel model;
        model.setRoomInfo(record(seat));
        EXPECT_EQ(model.getMyViewPos(), viewSeat);
        // The same mapping leads back from the place on screen to the seat.
        EXPECT_EQ(model.getViewPosOfPlayer(viewSeat), seat);
        EXPECT_NEAR(model.getFireAngle({GUN_POS[viewSeat].x, 100}), upwards, 1e-6);
        // Bullets start one unit inside the edge: y is 1 for the upper guns and 575 for the lower.
        EXPECT_THAT(model.getFireStartPosition(role().id, upwards), IsNear(start, 0.01));
    }
}

TEST_F(RoomModel, BadSeatsAreIgnoredAndAnUnknownGunWorksLikeTheFirst) {
    startWithRecord(*this);
    CatchFishModel plain, model;
    plain.setRoomInfo(record(3));
    model.setRoomInfo(record(3, 999));
    model.handlePlayerEnter({.roleId = OTHER + 2, .pos = 0});
    // Only the player and the neighbour count. Seat 9 from the record and seat 0 from the later
    // entry are both left out.
    EXPECT_EQ(model.getPlayers().size(), 2);

    EXPECT_EQ(model.getFireInterval(), plain.getFireInterval());
    EXPECT_TRUE(model.canFire());
    // One gold less than the price is enough to block firing, and the balance follows the room.
    model.handlePlayerGoldUpdate({role().id, 49});
    EXPECT_FALSE(model.canFire());
    EXPECT_EQ(modelOf<RoleCtrl>().getGold(), 49);
}

TEST_F(RoomModel, BunchedShotsOfAnotherPlayerAreSpacedOutAndStaleOnesDropped) {
    startWithRecord(*this);
    CatchFishModel model;
    model.setRoomInfo(record(3));
    std::vector<double> angles;
    listening.listen(model, CatchFishModel::EVENT_FIRE,
                     [&](const FireInfo& shot) { angles.push_back(shot.fireAngle); });
    model.handleFire({1, 100, OTHER});
    // The room is 100 seconds old, so this shot is 20.1 seconds late and dropped, while the one at
    // 80.01 is just recent enough. The shot after this is dropped because its shooter is not in
    // the room.
    model.handleFire({7, 79.9, OTHER});
    model.handleFire({7, 100, OTHER + 5});
    model.handleFire({2, 80.01, OTHER});
    model.handleFire({3, 100, OTHER});

    // The first shot shows at once and the next after 0.1 s: not yet at 0.09, but at 0.11. The
    // third still appears after a further 60 seconds, so age is judged on arrival and not when a
    // waiting shot is played.
    for (const auto& [seconds, shown] : {std::pair{0.0, 1}, {0.09, 1}, {0.02, 2}, {60.0, 3}, {1.0, 3}}) {
        skipTime(seconds);
        model.update();
        EXPECT_EQ(std::ssize(angles), shown);
    }
    EXPECT_THAT(angles, testing::ElementsAre(1, 2, 3));
}

TEST_F(RoomModel, OnlyARefusalThatUsedNoIdGivesItBack) {
    battle.enter();
    // A shot refused as too early leaves the next id at 10, while one refused for lack of gold
    // steps it back to 9. Neither shows its error text to the player.
    for (const auto& [refusal, next] : {std::pair{CatchFishError::fireCding, 10}, {GameError::goldNotEnough, 9}}) {
        Battle::model().me().nextBulletId = 10;
        server.game().replyTo(M_CatchFish.fire).refuse(refusal);
        controller<CatchFishCtrl>()->fire({});
        player.wait(0.1);
        EXPECT_EQ(Battle::model().me().nextBulletId, next);
        EXPECT_FALSE(player.sees(errmsg(refusal)));
    }
}

TEST_F(RoomModel, ARefusedChangeOfGunFreesTheGunAgain) {
    battle.enter();
    bool changed = false;
    controller<CatchFishCtrl>()->updateGun({role().id, 14, 10}, [&] { changed = true; });
    // The gun is blocked as soon as the request is sent. A refusal has to lift that too, and must
    // not run the callback meant for success.
    EXPECT_TRUE(Battle::model().isSwitching());
    player.waitForText(errmsg(CatchFishError::noHaveGunType));
    EXPECT_FALSE(Battle::model().isSwitching());
    EXPECT_FALSE(changed);
}

}  // namespace
}  // namespace reef::test
