/*
 * Follows shots from touch to payment: firing, locking on, automatic fire, hits, chains and
 * slicing. A touch becomes a request and a bullet, a bullet that meets a fish becomes a hit
 * report, and the server's answer removes the fish and pays. Tests compare the requests received
 * with the bullets and effects on screen. Coordinates need care, since the room counts y
 * downwards, the screen upwards, and seats 1 and 2 see everything turned. Time runs only as far as
 * a test waits, so the waits decide how many shots fit.
 */
#include "app/controllers/role_ctrl.h"
#include "app/error_code.h"
#include "app/views/view_registry.h"
#include "engine/input/touch_dispatcher.h"
#include "support/battle_test.h"

namespace reef::test {
namespace {

using namespace testing;
using Firing = BattleTest;
using Hits = BattleTest;

constexpr Vec2 OPEN_WATER{600, 330};
// A quarter turn points towards smaller y, which is up from the lower guns. The guns of seats 1
// and 2 sit at y = 0 and need the opposite course.
constexpr double STRAIGHT_DOWN = std::numbers::pi * 3 / 2;

class FromSeat : public BattleTest, public WithParamInterface<int> {};

TEST_P(FromSeat, ATapFiresOnceAndItsCatchIsPaid) {
    battle.rules().seat = GetParam();
    battle.rules().catchChance = 1;
    battle.enter();
    const int fishId = battle.place(24, {450, 250});

    // The fish at (450, 250) appears at y = 576 - 250 = 326 from seat 3. From seat 1 the turn also
    // mirrors both axes, which gives x = 1024 - 450 = 574 and brings y back to 250.
    const Vec2 seen = GetParam() == 1 ? Vec2{574, 250} : Vec2{450, 326};
    player.tapAt(seen).waitFor([&] { return player.sees("+3,000"); });

    EXPECT_THAT(sent(M_CatchFish.fire), SizeIs(1));
    ASSERT_THAT(sent(M_CatchFish.hit), SizeIs(1));
    EXPECT_THAT(sent(M_CatchFish.hit)[0].hits, ElementsAre(FieldsAre(1, fishId)));
    EXPECT_EQ(battle.fish(fishId), nullptr);
    EXPECT_THAT(bullets(), IsEmpty());
    // One shot costs 10 and the catch pays 3000.
    EXPECT_EQ(role().gold, Battle::START_GOLD - 10 + 3000);
    EXPECT_EQ(modelOf<RoleCtrl>().getGold(), role().gold);
    player.wait(0.6);
    // A positive a means the text's x axis still points right, so the label was not turned with
    // the sea.
    EXPECT_GT(player.find("+3,000").worldTransform().a, 0) << "the amount reads upside down";
}

// Seat 3 has the plain view and seat 1 the turned one.
INSTANTIATE_TEST_SUITE_P(, FromSeat, Values(3, 1));

TEST_F(Firing, AHeldFingerFiresAtTheGunsPaceUntilTheTouchIsCancelled) {
    battle.enter();
    // The gun stands at x = 714 on the lower edge. The first touch is straight above it, a quarter
    // turn. The second is 300 to the left and 300 up, three eighths of a turn.
    player.press({714, 300}).wait(0.5).moveTo({414, 300}).wait(0.45);
    touches().cancel();
    // Nothing more may be fired once the touch is cancelled, so the count below is of the 0.95
    // seconds the finger was down.
    player.wait(0.5);

    const auto shots = sent(M_CatchFish.fire);
    ASSERT_THAT(shots, SizeIs(5));
    EXPECT_NEAR(shots.front().fireAngle, std::numbers::pi / 2, 1e-4);
    EXPECT_NEAR(shots.back().fireAngle, std::numbers::pi * 3 / 4, 1e-4);

    // The first two taps come at the same moment and yield one shot. The third, 0.12 s later,
    // yields another: 5 + 2 = 7.
    player.press(OPEN_WATER).release().press(OPEN_WATER).release().wait(0.12).press(OPEN_WATER).release().wait(0.1);
    EXPECT_THAT(sent(M_CatchFish.fire), SizeIs(7)) << "taps may come faster than that, but 0.1 s apart";
}

TEST_F(Firing, ALockPassesThroughOtherFishAndEndsWithOneRequest) {
    battle.enter();
    // This fish is close to the line from the gun to the target and would stop a free bullet.
    battle.place(16, {700, 400});
    const int target = battle.place(24, {700, 150});
    battle.model().setToAim(true);

    player.tapAt(Battle::onScreen(battle.fish(target)->getPoint())).wait(1);
    // A second tap on the locked fish must not send another aim request. Its position is asked for
    // again because the fish has moved on.
    player.tapAt(Battle::onScreen(battle.fish(target)->getPoint()));
    EXPECT_THAT(sent(M_CatchFish.aim), ElementsAre(Field(&AimInfo::objectId, target)));
    EXPECT_TRUE(player.seesWidget("aimBox") && player.seesWidget("aimEffect"));
    EXPECT_THAT(sent(M_CatchFish.hit), AllOf(Not(IsEmpty()), Each(Field(&HitInfo::hits, Each(FieldsAre(_, target))))));

    battle.model().setToAim(false);
    player.wait(0.3);
    // Ending the lock tells the server once and takes away both marks.
    EXPECT_THAT(sent(M_CatchFish.stopAim), SizeIs(1));
    EXPECT_FALSE(player.seesWidget("aimBox") || player.seesWidget("aimEffect"));
}

TEST_F(Firing, ALockEndsAtTheRoomsEdgeAndLaterBulletsAreFree) {
    battle.enter();
    const int target = battle.place(24, {220, 250});
    battle.model().setToAim(true);
    player.tapAt(Battle::onScreen(battle.fish(target)->getPoint()));
    ASSERT_THAT(sent(M_CatchFish.aim), SizeIs(1));

    // The fish swims out of the room by itself, and that alone must end the lock while aiming is
    // still switched on.
    player.waitFor([&] { return !battle.fish(target)->isInside(); }).wait(0.3);
    EXPECT_THAT(sent(M_CatchFish.stopAim), SizeIs(1));
    battle.model().setToAim(false);
    player.tapAt(OPEN_WATER);
    // The newest bullet is at the back, and it must not inherit the fish that left.
    EXPECT_EQ(bullets().back()->getTargetFish(), nullptr);
}

TEST_F(Firing, TargetsAreChosenByLayerPriorityAndId) {
    battle.enter();
    battle.room().freeze();
    const FishTable& fishes = battle.view().fishes();
    const int small = battle.place(16, {200, 200});
    // A small fish cannot be picked by touch, yet automatic fire takes it when nothing better is
    // there.
    EXPECT_EQ(fishes._getTouchFish({200, 200}), nullptr);
    EXPECT_EQ(fishes._getAutoFireFish(), battle.fish(small));

    const int first = battle.place(25, {600, 300});
    const int second = battle.place(25, {600, 300});
    // Lies outside the left edge, so automatic fire must pass it over.
    battle.place(FishType::GLOBAL_BOMB, {-10, 300});
    // Of two equal fish in one place, touch takes the later one and automatic fire the earlier.
    EXPECT_EQ(fishes._getTouchFish({600, 300}), battle.fish(second));
    EXPECT_EQ(fishes._getAutoFireFish(), battle.fish(first));

    const int upper = battle.place(22, {600, 300});
    // Placed last, but on a lower layer than the fish before it. For touch the layer decides
    // before the id does.
    battle.place(17, {600, 300});
    EXPECT_EQ(fishes._getTouchFish({600, 300}), battle.fish(upper));
}

TEST_F(Firing, AutomaticFireLeadsItsFishUntilTheGoldIsGoneAndThenOffersOnce) {
    // Enough for four shots of 10, with 5 left over that pay for no fifth.
    role().gold = 45;
    battle.enter();
    battle.place(2, {600, 100});
    const bool hasOffer = ViewRegistry::has(FIRST_RECHARGE_VIEW.path);
    // Where the view is not registered, trying to open it logs an error, which has to be announced
    // or the test would fail on it.
    if (!hasOffer) expectError("first_recharge_view");
    battle.model().setAutoFire(true);
    player.wait(2);

    EXPECT_THAT(sent(M_CatchFish.fire), SizeIs(4));
    // As many hits as shots means the gun aimed ahead of the moving fish each time.
    EXPECT_THAT(sent(M_CatchFish.hit), SizeIs(4));
    EXPECT_EQ(viewManager->isOpen(FIRST_RECHARGE_VIEW), hasOffer);
    EXPECT_FALSE(viewManager->isOpen(SHOP_VIEW)) << "a second offer would open the shop";
}

TEST_F(Firing, ARefusedShotGivesItsIdToTheNextBullet) {
    battle.enter();
    server.game().replyTo(M_CatchFish.fire).refuse(GameError::goldNotEnough).once();
    player.tapAt(OPEN_WATER).wait(0.2).tapAt(OPEN_WATER);
    ASSERT_THAT(bullets(), SizeIs(1));
    // The refused shot took its bullet away and returned id 1, so the second tap uses it again.
    EXPECT_EQ(bullets()[0]->getBulletId(), 1);

    server.game().replyTo(M_CatchFish.fire).refuse(CatchFishError::fireCding).once();
    player.wait(0.2).tapAt(OPEN_WATER).wait(0.2).tapAt(OPEN_WATER);
    // A shot refused as too early keeps its bullet flying, unlike one refused for lack of gold.
    // One earlier bullet, the refused one and the last make three.
    EXPECT_THAT(bullets(), SizeIs(3));
}

TEST_F(Hits, OnlyTheHighestRoleIdReportsForTheRobots) {
    battle.rules().robots = 1;
    // The robot is kept from firing so that the only bullets are those pushed here.
    battle.rules().robotsFire = false;
    battle.enter();
    const RoomPlayer robot = battle.model().getPlayers().begin()->second;
    // Places a fish 200 in front of the shooter's gun, pushes a shot at it and waits for the hit.
    // The drop of no gold then removes the fish, and the last wait lets the net vanish, so the
    // next call starts with an empty layer.
    const auto shootAtAFish = [&](int shooter, int seat) {
        const double angle = seat <= 2 ? STRAIGHT_DOWN : std::numbers::pi / 2;
        const int fishId = battle.place(24, GUN_POS[seat] + roomDirection(angle) * 200);
        battle.push(M_CatchFish.handleFire, {angle, battle.room().now(), shooter, 7});
        ASSERT_THAT(bullets(), SizeIs(1));
        player.waitFor([&] { return bullets().empty(); }).wait(0.1);
        EXPECT_THAT(battle.view().child("bulletLayer").children(), SizeIs(1)) << "the net";
        battle.push(M_CatchFish.handleDrop, {shooter, {{fishId, 0, 1}}});
        player.wait(0.5);
    };
    shootAtAFish(robot.roleId, robot.pos);
    // With no other human in the room, this client reports the robot's hit in the robot's name.
    EXPECT_THAT(sent(M_CatchFish.robotHit), ElementsAre(FieldsAre(ElementsAre(FieldsAre(7, _)), robot.roleId)));

    const int seat = robot.pos == 1 ? 2 : 1;
    // The guest now has the higher role id, so the robot's hits become theirs to report.
    const int guest = battle.seatGuest(seat);
    shootAtAFish(robot.roleId, robot.pos);
    shootAtAFish(guest, seat);
    EXPECT_THAT(sent(M_CatchFish.robotHit), SizeIs(1));
    // Hits of other players' bullets are not sent as the player's own.
    EXPECT_THAT(sent(M_CatchFish.hit), IsEmpty());
}

TEST_F(Hits, AFramesHitsMakeOneReportAndTakeTheLowestFish) {
    battle.enter();
    battle.room().freeze();
    // This fish has the smallest id of the three but is not the one hit. Between the two of type
    // 29 the earlier wins.
    battle.place(24, {714, 500});
    const int lowest = battle.place(29, {714, 500});
    battle.place(29, {714, 500});
    // Three bullets start at the same moment and place, so they arrive in the same frame and must
    // share one request.
    for (int shot = 0; shot < 3; ++shot)
        battle.model().handleFire({std::numbers::pi / 2, battle.room().now(), role().id});
    player.wait(0.1);

    ASSERT_THAT(sent(M_CatchFish.hit), SizeIs(1));
    EXPECT_THAT(sent(M_CatchFish.hit)[0].hits,
                ElementsAre(FieldsAre(1, lowest), FieldsAre(2, lowest), FieldsAre(3, lowest)));
    // A hit fish is tinted for a while.
    EXPECT_NE(battle.fish(lowest)->color(), color::WHITE);
}

TEST_F(Hits, ALockOnAnUnbornFishHitsNothingAndEndsAtTheFirstBounce) {
    battle.enter();
    const int guest = battle.seatGuest(1);
    BornFish later = battle.bornAt(29, SCREEN_CENTER);
    // Born two seconds from now, so the fish is known to the room but not yet swimming.
    later.bornTime += 2000;
    battle.push(M_CatchFish.handleUpdateGun, {guest, 99, 7});
    battle.push(M_CatchFish.handleAim, {1, guest});
    // The aim above named fish 1 before it was made, so the test depends on it receiving exactly
    // this id.
    ASSERT_EQ(battle.bear({later}), 1);
    EXPECT_TRUE(player.seesWidget("aimBox")) << "the box waits for its fish";

    // Flies left from seat 1, almost along the upper edge, and reaches the side wall during the
    // wait below. The bounce then clears its target.
    battle.push(M_CatchFish.handleFire, {std::numbers::pi + 0.01, battle.room().now(), guest});
    ASSERT_THAT(bullets(), SizeIs(1)) << "a gun without a row still fires";
    EXPECT_EQ(bullets()[0]->getTargetFish(), battle.fish(1));
    player.wait(0.6);
    ASSERT_THAT(bullets(), SizeIs(1));
    EXPECT_EQ(bullets()[0]->getTargetFish(), nullptr);

    battle.push(M_CatchFish.handlePlayerLeave, guest);
    // When a player leaves, their bullets and lock go with them.
    EXPECT_THAT(battle.view().child("bulletLayer").children(), IsEmpty());
    EXPECT_FALSE(player.seesWidget("aimBox"));
}

TEST_F(Hits, AChainRunsFromTheHitFishToEachFurtherOne) {
    battle.enter();
    battle.room().freeze();
    const int first = battle.place(5, {300, 200});
    const int extra = battle.place(5, {330, 240});
    // Fish 555 and 556 do not exist. The first hit still draws its chain to the known fish, while
    // the second has no fish to start from and draws neither chain nor net.
    battle.push(M_CatchFish.handleHit, {role().id, {{first, 99, {extra, 555}}, {556, 1, {extra}}}});

    const auto chains = Battle::effects(BattleAnime::CHAIN);
    ASSERT_THAT(chains, SizeIs(1));
    const Size size = chains[0]->size();
    // The middle of the chain's left side lies on the first fish, and of its right side on the
    // other. The screen heights are 576 - 200 = 376 and 576 - 240 = 336.
    EXPECT_THAT(chains[0]->toWorld({0, size.height / 2}), IsNear(Vec2{300, 376}, 1));
    EXPECT_THAT(chains[0]->toWorld({size.width, size.height / 2}), IsNear(Vec2{330, 336}, 1));
    EXPECT_THAT(Battle::effects(netOfGun(1, 10)), SizeIs(1));
    player.wait(1.5);
    EXPECT_THAT(Battle::effects(BattleAnime::CHAIN), IsEmpty());
}

TEST_F(Firing, ALostConnectionClearsTheBulletsAndStopsTheGun) {
    battle.enter();
    battle.place(24, {600, 100});
    battle.model().setAutoFire(true);
    player.wait(0.3);
    ASSERT_THAT(bullets(), Not(IsEmpty()));
    server.game().dropConnections();
    player.wait(0.5);
    // Automatic fire is still switched on, so an empty layer after half a second also shows that
    // no new shots were made.
    EXPECT_THAT(bullets(), IsEmpty());
}

TEST_F(Firing, SlicingTakesTheTouchesAndSendsItsFishTwiceASecond) {
    battle.enter();
    battle.room().freeze();
    // The answer is held back, so the fish stay in the room after they are cut.
    server.game().replyTo(M_CatchFish.slice).withhold();
    const std::vector ids{battle.place(22, {200, 288}), battle.place(22, {450, 288}), battle.place(22, {700, 288})};
    battle.model().handleSliceEvent(true);
    // The short move from 200 to 205 crosses the first fish again. It must not count twice, hence
    // three effects.
    player.press({100, 288}).moveTo({200, 288}).moveTo({205, 288}).moveTo({450, 288}).moveTo({700, 288}).release();
    EXPECT_THAT(Battle::effects(BattleAnime::SLICE), SizeIs(3));
    player.wait(1.2);

    ASSERT_THAT(sent(M_CatchFish.slice), SizeIs(1));
    const auto request = sent(M_CatchFish.slice)[0];
    // One fish travels as the main one and the rest as extras. The order is left open by the
    // comparison below.
    std::vector sliced{request.sliceFish.fishId};
    for (const auto& extra : request.extraFishes) sliced.push_back(extra.fishId);
    EXPECT_THAT(sliced, UnorderedElementsAreArray(ids));

    battle.place(22, {850, 288});
    player.press({800, 288}).moveTo({850, 288});
    // The mode ends before the finger is lifted, while the cut fish is still waiting to be sent.
    battle.model().handleSliceEvent(false);
    player.release();
    battle.model().handleSliceEvent(true);
    player.wait(0.7);
    EXPECT_THAT(sent(M_CatchFish.slice), SizeIs(1)) << "what was cut as the mode ended is forgotten";
    // While slicing is on, touches do not reach the gun.
    EXPECT_THAT(sent(M_CatchFish.fire), IsEmpty());
}

}  // namespace
}  // namespace reef::test
