/*
 * Runs a client and a server's room side by side and checks that the fish shown on the client
 * match the sea the server keeps, through births, freezes, tides, captures and re-entry. Fish
 * reach the client in two ways: battle.bear and battle.place give back an id that battle.fish can
 * look up, while battle.push hands the client a message directly. Time then passes with
 * player.wait or skipTime, after which the client's fish are compared with fixed points or with
 * the server's own reckoning. The rest covers what hangs on a fish's life: pooled objects,
 * effects, warnings and music.
 */
#include "app/controllers/game_ctrl.h"
#include "app/utils/table.h"
#include "engine/audio/audio.h"
#include "server/operator_service.h"
#include "support/battle_test.h"

namespace reef::test {
namespace {

using namespace testing;

class Sea : public BattleTest {
protected:
    /// To within the tenth of a second by which the client's room clock starts late.
    void expectInStep(int fishId) {
        // The expected point comes from the server's sea but is asked for at the client's own
        // time, so a gap between the two clocks shows up as distance. The first check is an ASSERT
        // because the next line dereferences the fish.
        server::Sea& sea = battle.room().sea();
        ASSERT_NE(battle.fish(fishId), nullptr);
        EXPECT_THAT(battle.fish(fishId)->getPoint(),
                    IsNear(sea.placeOf(*sea.find(fishId), battle.model().getNowTime()).value(), 10));
    }

    // Negative seconds give a fish already under way, positive ones a fish still to be born:
    // bornIn(-6) has been swimming for six seconds, bornIn(2) appears in two.
    BornFish bornIn(double seconds, int type = 5, int pathId = 2) {
        return {.type = type, .pathId = pathId, .bornTime = server::Sea::hundredths(battle.room().now() + seconds)};
    }

    // Counts the layer's raw nodes rather than the list of fish, so that a shadow or a dying fish
    // left behind is noticed too.
    static std::size_t nodesAmongFish() { return Battle::view().child("fishLayer").children().size(); }
};

TEST_F(Sea, FishSwimWhereTheServerHasThem) {
    battle.enter();
    BornFish moved = bornIn(-6);
    moved.bornY = -80;
    BornFish turned = moved;
    turned.rotation = PI / 2;
    // The id returned is that of the last fish in the list and the ids run on, so `late` is the
    // unturned fish and `late - 1` the turned one.
    const int late = battle.bear({turned, moved});
    // Both paths start here once bornY has moved them by -80. A quarter turn about this start
    // takes an offset (x, y) to (y, -x), so a fish at (-100, 0) from it belongs at (0, 100).
    const Vec2 pivot{1110, 120 - 80};
    const Vec2 way = battle.fish(late)->getPoint() - pivot;
    EXPECT_THAT(battle.fish(late - 1)->getPoint(), IsNear(pivot + Vec2{way.y, -way.x}, 0.1));
    const int early = battle.bear({bornIn(2)});
    const int gone = battle.bear({bornIn(-16)});
    expectInStep(late);
    EXPECT_FALSE(battle.fish(early)->isVisible());
    EXPECT_EQ(battle.fish(gone), nullptr);

    // The early fish was due in two seconds, so after three it has been swimming for one.
    skipTime(3);
    player.waitFrames();
    expectInStep(late);
    expectInStep(early);
    EXPECT_TRUE(battle.fish(early)->isVisible());

    // Ages are now 6 + 3 + 15 = 24 seconds for the late fish and 16 for the early one. Sixteen
    // seconds was already too old for `gone`, so both paths are over.
    skipTime(15);
    player.waitFrames();
    EXPECT_THAT(battle.view().fishes().all(), IsEmpty());
    EXPECT_EQ(nodesAmongFish(), 1) << "only the ripple stays: no fish, no shadow";
}

TEST_F(Sea, TheCollisionBoxTurnsWithTheFishExceptForColumns) {
    battle.enter();
    // With the room frozen the fish stay put while points are measured from them.
    battle.room().freeze();
    for (const float rotation : {0.f, PI / 4, PI / 2}) {
        BornFish born = bornIn(-6, 1);
        born.rotation = rotation;
        const FishObject& fish = *battle.fish(battle.bear({born}));
        // The heading is taken from the path itself, a tenth of a second ahead, so it doesn't rely
        // on the rotation under test. Twenty units ahead must hit and ten to the side must miss,
        // which a box that stayed unturned could not do at each of the three angles.
        const Vec2 way = flipY(fish.getFuturePos(0.1).value()) - fish.getPoint();
        const Vec2 ahead = way / way.length();
        EXPECT_TRUE(fish.checkCollison(fish.getPoint() + ahead * 20)) << rotation;
        EXPECT_FALSE(fish.checkCollison(fish.getPoint() + Vec2{ahead.y, -ahead.x} * 10)) << rotation;
        // One step along the fish's own axis is carried into world space, where y runs opposite to
        // getPoint's, hence the negated y in the expected value.
        const Vec2 head = fish.toWorld({0, -1}) - fish.toWorld({0, 0});
        EXPECT_THAT(head, IsNear(Vec2{ahead.x, -ahead.y}, 0.1)) << rotation;
    }
    // A column is tall and stays upright: a point 45 across and 184 up from its place hits, while
    // one 50 across at the same height misses.
    const FishObject& column = *battle.fish(battle.place(FishType::FOUR_FISH, {500, 300}, {1, 2, 3, 4}));
    EXPECT_TRUE(column.checkCollison({545, 484}));
    EXPECT_FALSE(column.checkCollison({550, 300}));
}

TEST_F(Sea, AFishThatCannotBeBuiltIsSkippedAndTheListGoesOn) {
    battle.enter();
    std::vector<BornFish> list{
        bornIn(-1, 999), bornIn(5, 5, 999), bornIn(-1, FishType::THREE_FISH), bornIn(-1, FishType::PRIZE_FISH),
        bornIn(-1),      bornIn(-1)};
    for (int id = 0; BornFish & fish : list) fish.objectId = ++id;
    // Two children are one too few for this type, and the warning then speaks of a child of type
    // 0.
    list[2].children = {1, 2};
    list[3].children = {999};
    list[4].bornX = NAN;
    for (const char* part : {"fish 1 ", "the path[999] is invalid,the fishType is [5]",
                             "fish[102]:the child fish type [0] is invalid", "fish 4 ", "fish 5 "})
        expectWarning(part);
    // The whole list goes in one message. Five entries fail for different reasons, and fish 6
    // proves that none of them stops the loop.
    battle.push(M_CatchFish.handleFishBorn, {list});
    EXPECT_THAT(battle.view().fishes().all(), ElementsAre(Pointee(Property(&FishObject::getFishId, 6))));
}

TEST_F(Sea, AFreezeHoldsEveryFishAndAPooledOneComesBackClean) {
    battle.enter();
    const int caught = battle.place(28, {500, 300});
    const int other = battle.place(5, {300, 200});
    // Keeps the object's address, because what is tested is the reuse of the object and not of the
    // id.
    FishObject* pooled = battle.fish(caught);
    battle.room().freeze();
    player.wait(0.1);
    const Vec2 held = battle.fish(other)->getPoint();
    pooled->playBeHit();
    battle.capture(caught);
    // Placed while the captured fish is still dying, so its object can't be handed out yet and
    // another has to serve.
    const int during = battle.place(5, {700, 200});
    EXPECT_NE(battle.fish(during), pooled) << "it is still dying";
    player.wait(2.1);
    EXPECT_EQ(battle.fish(other)->getPoint(), held);
    EXPECT_THAT(battle.fish(during)->getPoint(), IsNear(Vec2{700, 200}, 3));

    player.waitFor([&] { return !battle.model().isFrozen(); });
    const int reborn = battle.place(17, {600, 400});
    player.wait(1.1);
    // The same object is now another fish. It was hit and captured in its former life, so colour,
    // opacity and aiming are checked for traces of that.
    ASSERT_EQ(battle.fish(reborn), pooled);
    EXPECT_TRUE(pooled->canAim());
    EXPECT_EQ(pooled->color(), color::WHITE);
    EXPECT_EQ(pooled->opacity(), Node::OPAQUE);
    for (const int id : {other, during, reborn}) expectInStep(id);
}

TEST_F(Sea, ARoomThatIsFrozenOnEntryShowsItsFishWhereTheyStopped) {
    battle.enter();
    battle.seatGuest(1);
    const int fishId = battle.place(5, {600, 300});
    battle.room().freeze();
    player.wait(2);
    battle.enter();
    player.wait(1);
    // About three seconds have gone by since the freeze. A client that placed the fish by its
    // birth time alone would show it that much further along.
    EXPECT_THAT(battle.fish(fishId)->getPoint(), IsNear(Vec2{600, 300}, 5));
    EXPECT_TRUE(player.seesWidget("frozenSea"));
}

TEST_F(Sea, AFreezeThatEndsWhileTheRoomIsBuiltLosesAndMovesNoFish) {
    battle.enter();
    battle.seatGuest(1);
    const int fishId = battle.place(5, {600, 300});
    battle.room().freeze();
    player.wait(5);
    bool answered = false;
    // The room is entered by hand so that the test regains control at the reply, while the client
    // is still building, and can end the freeze at that moment.
    controller<CatchFishCtrl>()->enterRoom([&] { answered = true; });
    player.waitFor([&] { return answered; });
    battle.room().sea().unfreeze(battle.room().now());
    battle.push(M_CatchFish.handleUnfreeze);
    player.wait(0.2);

    EXPECT_FALSE(player.seesWidget("frozenSea"));
    ASSERT_NE(battle.fish(fishId), nullptr);
    // The tolerance leaves room for a fraction of a second of swimming, but not for the five
    // frozen seconds made up in one leap.
    EXPECT_THAT(battle.fish(fishId)->getPoint(), IsNear(Vec2{590, 300}, 20));
}

TEST_F(Sea, AFishFrozenNearTheEndOfItsPathIsStillMade) {
    battle.enter();
    battle.room().freeze();
    player.wait(3);
    BornFish late = battle.bornAt(5, {600, 300});
    // At the freeze this fish had one second of path left, and three have passed since. On a path
    // of 20 seconds it was born 19 before the freeze: 22 by the clock, yet it still stands at 19.
    late.bornTime =
        battle.room().sea().freezeTime() - server::Sea::hundredths(CatchFishModel::getPathTimeLen(late.pathId) - 1);
    EXPECT_NE(battle.fish(battle.bear({late})), nullptr);
}

TEST_F(Sea, AFishCaughtBeforeItsBirthShowsNoBlast) {
    constexpr int BLAST = 202;
    battle.enter();
    battle.capture(battle.bear({bornIn(5, 17)}));
    EXPECT_TRUE(battle.effects(BLAST).empty());
    // The same type caught in the water does blast, which shows that the empty result above comes
    // from the missing birth.
    battle.capture(battle.place(17, {600, 300}));
    EXPECT_EQ(battle.effects(BLAST).size(), 1);
}

TEST_F(Sea, OnlyAVariableFishThatHasNotGrownRaisesTheBossWarning) {
    battle.enter();
    BornFish boss = battle.bornAt(FishType::VARI_FISH, {600, 300});
    // The multiplier that must stay silent goes first; in the other order a warning still on
    // screen from 300 would spoil the check.
    for (const int multiplier : {310, 300}) {
        boss.goldDrop = multiplier;
        battle.bear({boss});
        EXPECT_EQ(player.wait(0.5).seesWidget("bossComing"), multiplier == 300);
    }
}

TEST_F(Sea, ATideChasesTheFishOutAndForgetsTheUnborn) {
    battle.enter();
    const int guest = battle.seatGuest(1);
    const int swimming = battle.place(24, {800, 300});
    const int unborn = battle.bear({bornIn(5, 24)});
    battle.push(M_CatchFish.handleAim, {unborn, guest});
    // Born through the room and followed at once by the tide, with no wait in between for the
    // client to show it.
    const int pending = battle.room().bear({bornIn(-1)});
    battle.room().tide();
    player.wait(0.1);

    EXPECT_EQ(battle.fish(unborn), nullptr);
    EXPECT_EQ(battle.fish(pending), nullptr);
    EXPECT_FALSE(player.seesWidget("aimBox"));
    EXPECT_EQ(battle.view().fishes()._getAutoFireFish(), nullptr);
    // A fish being chased out can still be hit until it has gone.
    EXPECT_TRUE(battle.fish(swimming)->checkCollison(battle.fish(swimming)->getPoint()));
    player.wait(1);
    EXPECT_EQ(battle.fish(swimming), nullptr) << "eight seconds of its path were left";
    EXPECT_TRUE(player.seesWidget("wave"));
    player.wait(4);
    EXPECT_EQ(nodesAmongFish(), 1);
}

TEST_F(Sea, EveryKindOfFishIsBornAndCaughtAndLeavesNothingBehind) {
    battle.enter();
    std::vector<int> ids;
    for (const FishRow& row : _CONFIG<FishRow>()) {
        const bool isPrize = row.type == FishType::PRIZE_FISH;
        ids.push_back(battle.place(row.type, SCREEN_CENTER, isPrize ? std::vector{1} : std::vector{28, 11, 5, 7}));
        ASSERT_NE(battle.fish(ids.back()), nullptr) << row.type;
        // And once more, to be caught before it is born.
        BornFish unborn = battle.bornAt(row.type, SCREEN_CENTER, {1, 2, 3, 4});
        // Birth times count hundredths of a second, so this is 20 seconds later.
        unborn.bornTime += 2000;
        ids.push_back(battle.bear({unborn}));
    }
    for (const int id : ids) {
        // Ids the sea no longer knows are passed over, since a fish may be gone before its turn in
        // the list comes.
        if (battle.room().sea().find(id) != nullptr) battle.capture(id);
    }
    EXPECT_THAT(battle.view().fishes().all(), IsEmpty());
    player.wait(3);
    EXPECT_EQ(nodesAmongFish(), 1);
    EXPECT_THAT(battle.view().child("dropLayer").children(), IsEmpty());
}

TEST_F(Sea, LightningReachesTheFishInRangeThatAreStillThere) {
    battle.enter();
    battle.room().freeze();
    // Measured from the bomb at (500, 300), the four lie 20, 97 and 103 away, and the last is off
    // the screen to the left.
    const int named = battle.place(5, {520, 300});
    battle.place(5, {597, 300});
    battle.place(7, {500, 403});
    battle.place(5, {-50, 300});
    // Returns only the chains added by this drop, as those of an earlier call may still be
    // showing. The bomb goes last, after any drops passed in.
    const auto chainsOf = [&](int type, std::vector<msg::catch_fish::Drop> drops = {}) {
        drops.push_back({battle.place(type, {500, 300}, {5}), 0, 1});
        const std::size_t before = Battle::effects(BattleAnime::CHAIN).size();
        battle.push(M_CatchFish.handleDrop, {role().id, drops});
        return Battle::effects(BattleAnime::CHAIN).size() - before;
    };
    // The local bomb reaches the fish at 20 and 97 but not the one at 103. The global one adds
    // that fish and still leaves out the one off screen. The neighbours aren't in these drops, so
    // they remain for the next call.
    EXPECT_EQ(chainsOf(FishType::LOCAL_BOMB), 2);
    EXPECT_EQ(chainsOf(FishType::GLOBAL_BOMB), 3);
    EXPECT_EQ(Battle::effects(203).at(0)->position(), SCREEN_CENTER);
    EXPECT_EQ(chainsOf(FishType::SAME_FISH, {{named, 0, 1}}), 2);
}

TEST_F(Sea, TheVariableFishGrowsWithItsMultiplierEvenBeforeItsBirth) {
    battle.enter();
    BornFish born = bornIn(0.3, FishType::VARI_FISH);
    born.objectId = 77;
    born.goldDrop = 300;
    battle.push(M_CatchFish.handleFishBorn, {{born}});
    // Arrives 0.3 seconds before the birth, so the new multiplier has to be kept until the fish
    // appears.
    battle.push(M_CatchFish.onUpFishInfo, {77, 1000});
    player.wait(0.5);
    EXPECT_THAT(player.textsIn(*battle.fish(77)), ElementsAre("1000"));
    EXPECT_NEAR(battle.fish(77)->scale().x, 1.286, 0.001);
    EXPECT_EQ(battle.fish(77)->getDropGold(), 1000);

    // Without a multiplier the fish falls back to the one it was born with, in text and in size.
    battle.push(M_CatchFish.onUpFishInfo, {77});
    EXPECT_THAT(player.textsIn(*battle.fish(77)), ElementsAre("300"));
    EXPECT_FLOAT_EQ(battle.fish(77)->scale().x, 0.65f);
    const auto& body = dynamic_cast<AnimationView&>(*battle.fish(77)->children().at(0));
    // The body must change from one animation to the other and back, which shows that it keeps
    // alternating.
    for (const int stroke : {53, 52, 53}) player.waitFor([&] { return body.animeId() == stroke; }, 2);
}

TEST_F(Sea, ARoomIsLeftAndEnteredAgainAlsoAfterALostConnection) {
    battle.rules() = {.robots = 3};
    server.feature<server::OperatorService>().switches.set("disk", true);
    const auto playARoom = [&] {
        waitForLobby();
        player.tap("Button_normal").waitFor(CATCH_FISH_UI).wait(1);
        // Without this, shots from an earlier room would satisfy the wait below at once.
        server.game().forgetReceived();
        battle.model().setAutoFire(true);
        player.waitFor([&] { return !sent(M_CatchFish.hit).empty(); });
        EXPECT_THAT(audio().currentMusic(), HasSubstr("bg_0"));
        // A weak pointer lets the caller see whether the view is really freed, without keeping it
        // alive.
        return std::weak_ptr(battle.view().ref());
    };
    logIn();
    const auto left = playARoom();
    controller<CatchFishCtrl>()->leaveRoom([] { controller<GameCtrl>()->enterHome(); });
    const auto lost = playARoom();
    EXPECT_TRUE(left.expired());

    server.game().dropConnections();
    player.tap("btnOk").waitFor(LOGIN_VIEW).wait(0.2);
    EXPECT_TRUE(lost.expired());
    EXPECT_THAT(audio().currentMusic(), Not(HasSubstr("bg_0")));
    player.tap("btnStart");
    playARoom();
}

}  // namespace
}  // namespace reef::test
