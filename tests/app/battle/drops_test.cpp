/*
 * Checks what players see and gain when fish are caught: coins, labels, banner, cards, prizes and
 * glows. Catches come either through the room's own rules with battle.capture or as a handmade
 * push, which also allows fish ids that were never born. The view then builds nodes in the drop
 * layer while the models book gold and cards. Because nodes fade and fly, tests step the clock
 * between looking at them, and some keep references to follow a node after it has left the layer.
 */
#include "app/controllers/role_ctrl.h"
#include "server/operator_service.h"
#include "support/battle_test.h"

namespace reef::test {
namespace {

using namespace testing;

class Catches : public BattleTest {
protected:
    // Returns references, so the coins stay alive for the caller after the layer has let them go.
    static std::vector<Ref<Node>> coins() {
        std::vector<Ref<Node>> found = Battle::view().getUI()->getDropLayer().children();
        std::erase_if(found, [](const auto& node) { return node->name() != "coin"; });
        return found;
    }
};

TEST_F(Catches, CoinsSpreadWhereTheFishIsSeenAndFlyToTheCatchersPanel) {
    // Seat 1 sees the sea turned by half a circle. The room is frozen so that the fish stays where
    // it was placed.
    battle.rules().seat = 1;
    battle.enter();
    battle.room().freeze();
    battle.capture(battle.place(16, {300, 200}));
    EXPECT_THAT(coins(), Each(Pointee(Property(&Node::opacity, Lt(Node::OPAQUE))))) << "they fade in as they spread";
    player.wait(0.05);
    EXPECT_THAT(coins(), Each(Pointee(Property(&Node::opacity, Node::OPAQUE))));
    player.wait(0.45);
    const auto flying = coins();
    ASSERT_THAT(flying, SizeIs(5));
    // The fish at x = 300 is seen at 1024 - 300 = 724. Five coins 50 apart around it stand at 824,
    // 774, 724, 674 and 624.
    for (float x = 824; const auto& coin : flying) EXPECT_NEAR(coin->position().x, std::exchange(x, x - 50), 2);

    player.waitFor([&] { return coins().empty(); });
    for (const auto& coin : flying) EXPECT_THAT(coin->position(), IsNear(Vec2{852, 25}, 0.1));
    battle.capture(battle.place(1, {300, 200}));
    // The next catch shows two coins, and they are the very nodes used before: finished coins are
    // reused.
    EXPECT_THAT(coins(), ElementsAre(flying[0], flying[1]));
}

TEST_F(Catches, IceAndCriticalGlowComeOnceAndGo) {
    battle.enter();
    // Both effects are started twice but ended once below. A second glow laid over the first would
    // still be visible then.
    for (int time = 0; time < 2; ++time) {
        battle.push(M_CatchFish.handleFreeze, {100});
        battle.model().dispatchEvent(CatchFishModel::EVENT_ENTER_CRIT);
    }
    EXPECT_TRUE(player.seesWidget("frozenSea") && player.seesWidget("critGlow"));
    battle.push(M_CatchFish.handleUnfreeze);
    battle.model().dispatchEvent(CatchFishModel::EVENT_CANCEL_CRIT);
    EXPECT_FALSE(player.seesWidget("frozenSea") || player.seesWidget("critGlow"));
}

TEST_F(Catches, TheBannerNeedsThirtyFromFishThatArePresent) {
    battle.enter();
    std::vector<CatchFishModel::Award> awards;
    battle.view().listen(battle.model(), CatchFishModel::EVENT_PLAY_AWARD,
                         [&](const CatchFishModel::Award& award) { awards.push_back(award); });
    // Places a living fish and reports it as caught for 100 gold with multiplier 1.
    const auto drop = [&](int type) { return msg::catch_fish::Drop{battle.place(type, SCREEN_CENTER), 100, 1}; };

    // Fish 900 is not in the room. Its 5000 gold does not help the other two over the threshold.
    battle.push(M_CatchFish.handleDrop, {role().id, {drop(16), drop(10), {900, 5000, 1}}});
    EXPECT_THAT(awards, IsEmpty());
    battle.push(M_CatchFish.handleDrop, {role().id, {drop(16), drop(8), {901, 5000, 1}}});
    // The sum still includes the absent fish: 100 + 100 + 5000 = 5200.
    EXPECT_THAT(awards, ElementsAre(FieldsAre(3, 5200)));
    // Two amounts at the limit of the type, whose plain sum would not fit in 64 bits.
    battle.push(M_CatchFish.handleDrop, {role().id, {{902, INT64_MAX, INT32_MAX}, {903, INT64_MAX, 1}}});

    BornFish late = battle.bornAt(5, SCREEN_CENTER);
    // Id 900 was already reported as dropped by the first push of this test.
    late.objectId = 900;
    battle.push(M_CatchFish.handleFishBorn, {{late}});
    EXPECT_EQ(battle.fish(900), nullptr) << "it was caught before it was made";
}

TEST_F(Catches, ALabelShowsCritAndMultiplierOnlyWhenTheyApply) {
    battle.enter();
    battle.push(M_CatchFish.handleDrop, {role().id, {{battle.place(23, SCREEN_CENTER), 2400, 2}}});
    EXPECT_TRUE(player.sees("+2,400") && player.seesWidget("critMark") && player.seesWidget("multiplierBadge"));
    // Lets the first label disappear, so that its marks are not taken for those of the second.
    player.wait(1.6);
    battle.push(M_CatchFish.handleDrop, {role().id, {{battle.place(46, SCREEN_CENTER), 800, 1}}});
    EXPECT_TRUE(player.sees("+800"));
    EXPECT_FALSE(player.sees("+2,400") || player.seesWidget("critMark") || player.seesWidget("multiplierBadge"));
}

TEST_F(Catches, AnArenasGoldNeverReachesTheBalance) {
    battle.enter();
    battle.model().setCatchType(CatchType::ARENA);
    // The room's own gold is made different from the balance to tell which of the two is written.
    battle.model().me().gold = 7;
    battle.push(M_CatchFish.handleDrop, {role().id, {{1, 20, 1}}});
    EXPECT_EQ(modelOf<RoleCtrl>().getGold(), Battle::START_GOLD);
    battle.model().setCatchType(CatchType::NORMAL);
    // A drop of nothing in a normal room copies the room's gold to the balance. It is still 7, so
    // the arena's 20 was added to neither.
    battle.push(M_CatchFish.handleDrop, {role().id, {{2, 0, 1}}});
    EXPECT_EQ(modelOf<RoleCtrl>().getGold(), 7);
}

TEST_F(Catches, CardsFlyToTheWinnersGunAndOnlyOwnOnesCount) {
    battle.enter();
    const int guest = battle.seatGuest(1);
    const std::int64_t before = modelOf<RoleCtrl>().getTreasure();
    battle.push(M_CatchFish.handleDropThreasure, {guest, 900, 3});
    // Holds the card beyond its removal from the layer, as its last position is read afterwards.
    const Ref<Node> card = player.find("cardDrop").ref();
    // Fish 900 does not exist, so the card starts from the middle of the screen.
    EXPECT_EQ(card->position(), SCREEN_CENTER);
    EXPECT_THAT(player.textsIn(*card), ElementsAre("x3"));
    player.waitFor([&] { return card->parent() == nullptr; });
    // The guest's gun at seat 1 is at the top: y is 0 in the room and 576 on the screen, where y
    // grows upwards.
    EXPECT_THAT(card->position(), IsNear(Vec2{310, 576}, 0.1));

    battle.push(M_CatchFish.handleDropThreasure, {role().id, 900, 1});
    // A single card carries no "x1".
    EXPECT_THAT(player.textsIn("cardDrop"), IsEmpty());
    // The guest's three cards leave the own count alone.
    EXPECT_EQ(modelOf<RoleCtrl>().getTreasure(), before + 1);
}

TEST_F(Catches, ACardIsCelebratedAboveTheCoinsOfItsCatchWhereTheTurnedSeaShowsTheFish) {
    battle.rules().seat = 1;
    battle.rules().cardChance = 1;
    battle.enter();
    const Vec2 at{300, 200};
    battle.capture(battle.place(17, at));
    const Node& card = player.find("cardDrop");
    ASSERT_EQ(card.parent(), &Battle::view().getUI()->getDropLayer());
    ASSERT_THAT(coins(), Not(IsEmpty()));
    // The card has to be drawn above the coins of the same catch.
    for (const auto& coin : coins()) EXPECT_LT(coin->localZOrder(), card.localZOrder());
    EXPECT_EQ(card.rotation(), 0);
    // Turning the sea moves (300, 200) to (724, 376), and flipping y for the screen gives (724,
    // 200). The card itself stays upright.
    EXPECT_THAT(card.position(), IsNear(flipY(Vec2{1024, 576} - at), 6)) << "the fish swims on a little";
}

TEST_F(Catches, ACardFromTheServerIsCountedOnce) {
    battle.rules().cardChance = 1;
    battle.enter();
    const std::int64_t before = role().treasure;
    battle.capture(battle.place(17, {600, 300}));
    EXPECT_EQ(role().treasure, before + 1);
    // The server's record and the client's count must agree, which fails if the client adds the
    // card a second time.
    EXPECT_EQ(modelOf<RoleCtrl>().getTreasure(), before + 1);
}

TEST_F(Catches, TheExchangeSwitchHidesCards) {
    // Set before the battle is entered.
    server.feature<server::OperatorService>().switches.set("exchange", true);
    battle.enter();
    battle.push(M_CatchFish.handleDropThreasure, {role().id, 900, 1});
    EXPECT_FALSE(player.seesWidget("cardDrop"));
}

TEST_F(Catches, OnlyItsCatcherIsShownAPrize) {
    battle.enter();
    const int guest = battle.seatGuest(1);
    const int theirs = battle.place(FishType::PRIZE_FISH, SCREEN_CENTER, {1});
    battle.push(M_Boss.handleKillBoss, {theirs, guest});
    // The guest's kill has already removed this fish, so a second notice naming the player finds
    // nothing to award.
    battle.push(M_Boss.handleKillBoss, {theirs, role().id});
    EXPECT_EQ(battle.fish(theirs), nullptr);
    EXPECT_FALSE(viewManager->isOpen(AWARD_VIEW));

    // The player's own catch does open the prize view, which shows that the check above did not
    // pass merely because it never opens.
    battle.capture(battle.place(FishType::PRIZE_FISH, SCREEN_CENTER, {2}));
    player.waitFor(AWARD_VIEW);
}

}  // namespace
}  // namespace reef::test
