/*
 * Checks the skill ring and the gold gun's card bar against shots, skill requests and pushes.
 * Starting charges are written to the server's profile before enterWith(), and later changes come
 * from shots, gun pushes or the client's own record. The ring and the bar are both read as
 * percentages.
 */
#include "app/protocol/role.h"
#include "engine/scene/radial_progress.h"
#include "engine/ui/progress_bar.h"
#include "hud_test.h"

namespace reef::test {
namespace {

constexpr std::int64_t FULL = server::RoleService::SKILL_CHARGE;

class Skills : public HudTest {
protected:
    static float ring() { return Player::find<RadialProgress>("skillIcon/progress").percentage(); }
    /// Whether a touch on the sea is a shot, and no swipe.
    bool tapsFire() {
        // Earlier shots stay in the list, so only its growth tells whether this tap fired.
        const std::size_t before = sent(M_CatchFish.fire).size();
        fire();
        return sent(M_CatchFish.fire).size() > before;
    }
};

TEST_F(Skills, OwnShotsChargeTheFreezeAndOnlyAGrantedUseEmptiesIt) {
    enterWith(FREEZE_GUN, 1000);
    const int guest = battle.seatGuest(1);
    // The guest's shot must add nothing: the ring shows just the 50 of the one own shot at level
    // 1000.
    Battle::model().dispatchEvent(CatchFishModel::EVENT_FIRE, {.fireAngle = 4, .roleId = guest});
    fire();
    EXPECT_FLOAT_EQ(ring(), 50);
    player.tap("skillBg").waitForText(_LANG("FIGHT_ENERGY_NOT_ENOUGH"));
    EXPECT_TRUE(sent(M_CatchFish.freeze).empty());

    // Two more shots would make 150, but the ring stops at 100. The refused request that follows
    // must leave it full.
    fire(2);
    server.game().replyTo(M_CatchFish.freeze).refuse(CatchFishError::energyNotFull).once();
    player.tap("skillBg");
    EXPECT_FLOAT_EQ(ring(), 100);
    EXPECT_TRUE(player.seesWidget("fullGlow"));

    player.tap("skillBg");
    EXPECT_TRUE(Battle::model().isFrozen());
    EXPECT_FLOAT_EQ(ring(), 0);
    EXPECT_FALSE(player.seesWidget("fullGlow"));

    fire(2);
    player.tap("skillBg");
    EXPECT_EQ(sent(M_CatchFish.freeze).size(), 2U) << "it is cooling down";
    // The two shots have refilled the ring, so only the cooldown held the last tap back, and a
    // second later it is over.
    player.wait(1).tap("skillBg");
    EXPECT_EQ(sent(M_CatchFish.freeze).size(), 3U);
}

TEST_F(Skills, ACritLastsFiveSecondsInWhichItDoesNotCharge) {
    profile().critCharge = FULL;
    enterWith(CRIT_GUN, 1000);
    player.tap("skillBg");
    fire();
    // The shot took 0.1 s, so this ends 4.5 s into the crit, and the next 0.5 s complete the five.
    player.wait(4.4);
    EXPECT_TRUE(player.seesWidget("critGlow"));
    EXPECT_FLOAT_EQ(ring(), 0);

    player.wait(0.5);
    EXPECT_FALSE(player.seesWidget("critGlow"));
    fire();
    EXPECT_FLOAT_EQ(ring(), 50);
}

TEST_F(Skills, SlicingLastsUntilItsFinishPush) {
    profile().sliceCharge = FULL;
    enterWith(SLICE_GUN, 100);
    player.tap("skillBg").wait(2);
    EXPECT_FALSE(tapsFire());
    battle.push(M_CatchFish.onSliceFinish);
    EXPECT_TRUE(tapsFire());
    // Only the shot after the finish push counts, and at level 100 it is worth 5.
    EXPECT_FLOAT_EQ(ring(), 5);
}

TEST_F(Skills, ChangingGunsEndsARunningSkillAndKeepsEachCharge) {
    profile().sliceCharge = profile().critCharge = FULL;
    profile().frozenCharge = FULL / 4;
    enterWith(SLICE_GUN, 100);
    player.tap("skillBg");
    pushGun(CRIT_GUN, 100);
    // A shot goes off although no finish push came, so the change of guns itself has ended the
    // slicing.
    EXPECT_TRUE(tapsFire());

    player.tap("skillBg");
    ASSERT_TRUE(player.seesWidget("critGlow"));
    pushGun(FREEZE_GUN, 100);
    EXPECT_FALSE(player.seesWidget("critGlow"));
    // The quarter from the profile is untouched by the shots of the other guns.
    EXPECT_FLOAT_EQ(ring(), 25);

    pushGun(1, 100);
    EXPECT_FALSE(player.seesWidget("skillIcon"));
    // With cost and maximum both zero there is no ratio to form, and the ring has to show full.
    record().frozenGoldCost = record().frozenGoldMax = 0;
    pushGun(FREEZE_GUN, 100);
    EXPECT_FLOAT_EQ(ring(), 100);
}

class GoldGunBar : public HudTest {
protected:
    static float fill() { return Player::find<ProgressBar>("barGoldNum").percent(); }
    static std::string cards() { return Player::textOf("txtTreasureNum"); }
};

TEST_F(GoldGunBar, AFullStepMakesACardThatATapPaysOut) {
    // 500 short of a step reads as 90, so a step is 5000. A shot at level 1000 overshoots it by
    // 500, which makes the fourth card and leaves 10.
    profile().energy = server::RoleService::ENERGY_STEP - 500;
    profile().energyCards = 3;
    // Copied before the payout, which raises the role's own count.
    const auto treasure = role().treasure;
    enterWith(GOLD_GUN, 1000);
    EXPECT_FLOAT_EQ(fill(), 90);
    fire();
    EXPECT_EQ(cards(), "4");
    EXPECT_FLOAT_EQ(fill(), 10);

    player.tap("imgTreasureBg").waitFor(AWARD_VIEW);
    EXPECT_TRUE(player.sees("x4"));
    EXPECT_EQ(cards(), "0");
    // The payout takes the cards but leaves the energy begun for the next one.
    EXPECT_FLOAT_EQ(fill(), 10);
    EXPECT_EQ(infoAt(3).back(), std::to_string(treasure + 4));
}

TEST_F(GoldGunBar, AppearsInMidBattleWithTheRecordsCountsAndSurvivesOddSteps) {
    profile().energy = 1000;
    profile().energyCards = 9999;
    enterWith(1, 1000);
    fire();
    EXPECT_FALSE(player.seesWidget("gunTreasureBar"));
    battle.push(M_Role.handleGetGoldGun);
    EXPECT_EQ(cards(), "9,999");
    // 1000 of 5000 is 20, so the shot with the plain gun has added nothing.
    EXPECT_FLOAT_EQ(fill(), 20);
    EXPECT_GT(player.find("pnlTreasureNum").size().width, player.find("txtTreasureNum").size().width);

    // With a step of 400 the stored energy covers several cards, yet the shot may yield only one.
    record().goldEnergyStep = 400;
    fire();
    EXPECT_EQ(cards(), "10,000") << "one card a shot, however much is stored";
    // A step of zero cannot be divided by: the shot makes no card and the bar reads empty.
    record().goldEnergyStep = 0;
    fire();
    EXPECT_EQ(cards(), "10,000");
    EXPECT_FLOAT_EQ(fill(), 0);
}

}  // namespace
}  // namespace reef::test
