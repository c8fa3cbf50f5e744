/*
 * Plays four small games through their views: the fruit machine, the blessing, the crazy box and
 * the chests. The server's random draws are fixed beforehand with fix(), so each tap has a known
 * outcome. The cases then compare what the view shows with the models, the role's balances and the
 * requests received. Replies are replaced or refused where a case needs an answer that the server
 * would not give by itself.
 */
#include "app/controllers/bless_ctrl.h"
#include "app/controllers/box_ctrl.h"
#include "app/controllers/crazy_box_ctrl.h"
#include "app/controllers/fruit_ctrl.h"
#include "app/error_code.h"
#include "app/protocol/box.h"
#include "app/protocol/crazy_box.h"
#include "app/protocol/fruit.h"
#include "app/protocol/role.h"
#include "engine/base/format.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"
#include "server/blessing.h"
#include "server/draws.h"
#include "server/role_service.h"
#include "support/opening.h"
#include "support/role_record.h"
#include "support/scripted_test.h"

namespace reef::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MiniGames : public ScriptedTest {
protected:
    MiniGames() {
        // Set before the session starts, so the client begins with it; the fruit case counts its
        // prize from this 500.
        role().treasure = 500;
        startWithRecord(*this);
    }

    // Results are used up in order by the draws of that name. A fruit spin takes three of them,
    // one for each reel.
    void fix(const std::string& draw, std::vector<int> results) {
        server.feature<server::Draws>().fixNext(draw, std::move(results));
    }

    static bool touchable(const std::string& name) { return Player::find<Widget>(name).isTouchEnabled(); }
};

TEST_F(MiniGames, ThreeEqualSymbolsPayTheirCardsAndEachSpinStopsOnTheLowestPosition) {
    viewManager->showView(FRUIT_VIEW);
    // Spin one is three equal symbols and wins. Spin two has only a pair and spin three has none,
    // so both must pay nothing.
    fix("fruit", {4, 4, 4, 6, 6, 5, 1, 2, 3});
    // The images of a reel change places as it turns: after the first spin the one in row 3 stands
    // lowest, then row 2, then row 1.
    const int rows[] = {3, 2, 1};
    for (int spin = 0; spin < 3; ++spin) {
        player.tap("btnStart").wait(2.6);
        for (int reel = 1; reel <= 3; ++reel) {
            const auto& image = Player::find<ImageView>("imgFruit" + std::to_string(reel) + std::to_string(rows[spin]));
            EXPECT_EQ(image.position().y, 65) << spin;
        }
        EXPECT_EQ(viewManager->isOpen(AWARD_VIEW), spin == 0);
        // A spin that wins nothing says so, over the machine and clear of the pay table's fold tab.
        EXPECT_EQ(player.sees(_LANG("FRUIT_NO_WIN")), spin != 0) << spin;
        if (spin != 0) {
            const Rect told = Player::find(_LANG("FRUIT_NO_WIN")).worldBounds();
            EXPECT_NEAR(told.center().x, Player::find("pnlFruit").worldBounds().center().x, 1);
            EXPECT_FALSE(told.intersects(Player::find("btnRule").worldBounds()));
            EXPECT_FALSE(told.intersects(Player::find("pnlFruitList").worldBounds()));
            // Where it stops rising, before it fades, its strip stands between the reels and the spin buttons.
            Node& tip = *Player::find(_LANG("FRUIT_NO_WIN")).parent();
            Rect rest = tip.child("strip").worldBounds();
            // Records the strip's place on each frame for as long as the tip is fully opaque, so
            // rest ends as the last place before fading. The limit of 60 frames keeps a tip that
            // never fades from hanging the case.
            for (int frame = 0; frame < 60 && tip.opacity() == Node::OPAQUE; ++frame) {
                rest = tip.child("strip").worldBounds();
                player.waitFrames();
            }
            for (const std::string& clear :
                 {std::string("btnStart"), std::string("btnAuto"), std::string("pnlFruitList"), _LANG("FRUIT_TITLE")}) {
                EXPECT_FALSE(rest.intersects(Player::find(clear).worldBounds())) << spin << " " << clear;
            }
        }
        if (spin == 0) {
            EXPECT_TRUE(player.sees("x10"));
        }
        viewManager->close(AWARD_VIEW);
    }
    EXPECT_EQ(modelOf<FruitCtrl>().getFreeTimes(), 0);
    // The 500 from the start plus the 10 cards of the one winning spin.
    EXPECT_EQ(role().treasure, 510);
}

TEST_F(MiniGames, AnAutomaticRunEndsWithTheRefusalAndFreesBothButtons) {
    // Enough for the four scripted spins at 750 each. The fifth request is the one refused, which
    // makes five received and no gold left.
    role().gold = 3000;
    fix("fruit", {1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3});
    viewManager->showView(FRUIT_VIEW);
    player.tap("btnAuto");
    player.waitForText(errmsg(GameError::goldNotEnough), 20);
    EXPECT_EQ(server.game().received(M_Fruit.roll).size(), 5U);
    EXPECT_TRUE(touchable("btnStart") && touchable("btnAuto"));
    EXPECT_EQ(role().gold, 0);

    // An answer without three known symbols is no spin either.
    server.game().replaceReply(M_Fruit.roll, {{1, 7}}).once();
    player.tap("btnStart").wait(0.5);
    EXPECT_TRUE(touchable("btnStart") && touchable("btnAuto"));
}

TEST_F(MiniGames, AnAutomaticRunShowsItsStateStopsAtItsButtonAndWaitsForEachPrizeToBeSeen) {
    role().gold = 100000;
    // Five spins, of which the second wins. The case uses four; the fifth is there so that one
    // spin too many would show as a count and not as a random prize.
    fix("fruit", {1, 2, 3, 4, 4, 4, 1, 2, 3, 1, 2, 3, 1, 2, 3});
    const auto spins = [&] { return server.game().received(M_Fruit.roll).size(); };
    viewManager->showView(FRUIT_VIEW);
    player.tap("btnAuto").wait(1);
    EXPECT_EQ(player.textOf("btnAuto"), _LANG("FRUIT_AUTO_STOP"));
    EXPECT_TRUE(touchable("btnAuto"));
    EXPECT_FALSE(touchable("btnStart"));

    // No spin runs behind the prize's pop-up, which tells of the reels that stand behind it, until it has gone.
    player.waitFor(AWARD_VIEW, 10).wait(2.5);
    EXPECT_EQ(spins(), 2U);
    EXPECT_TRUE(player.sees("x10"));
    player.waitForClosed(AWARD_VIEW).wait(0.2);
    EXPECT_EQ(spins(), 3U);

    // A tap on the button ends the run: the spin under way ends as it would, and none follows it.
    player.tap("btnAuto");
    // The label changes at once, although the third spin is still turning.
    EXPECT_EQ(player.textOf("btnAuto"), _LANG("FRUIT_AUTO"));
    // Longer than a whole spin, so a fourth request would have been sent by now had the run gone
    // on.
    player.wait(6);
    EXPECT_EQ(spins(), 3U);
    EXPECT_TRUE(touchable("btnStart") && touchable("btnAuto"));
    const std::int64_t gold = role().gold;
    player.wait(5);
    EXPECT_EQ(role().gold, gold);
    EXPECT_EQ(spins(), 3U);
    // The next run starts afresh.
    player.tap("btnAuto").waitFor([&] { return spins() == 4; });
    // Stopped while its first spin is under way, so this run adds exactly one request.
    player.tap("btnAuto").wait(4);
    EXPECT_EQ(spins(), 4U);
}

TEST_F(MiniGames, LuckShowsInItsShortestPercentage) {
    // A luck of 1,000,000 is 100%, so 10,000 is one percent: 2800 gives 0.28% and 18000 gives
    // 1.8%. Trailing zeros are dropped, and values outside the range are held at 0% and 100%.
    const std::pair<int, const char*> cases[] = {
        {0, "0%"},         {2000, "0.2%"},    {2800, "0.28%"}, {18000, "1.8%"}, {999999, "99.9999%"},
        {1000000, "100%"}, {2000000, "100%"}, {-5, "0%"}};
    for (const auto& [luck, text] : cases) EXPECT_EQ(BlessModel::percentOf(luck), text) << luck;
}

TEST_F(MiniGames, AFullLuckIsClaimedAndStartsAgainAtNothing) {
    // 994,000 is 99.4%, close enough that the next blessing fills the luck.
    server.feature<server::BlessingGame>().setLuck(role().id, 3, 994000);
    viewManager->showView(BLESSING_VIEW);
    player.tap("pnlItem_3").waitForText("99.4%");
    // Draw 1 pays 20000 Coin and fills the luck. The button then offers the claim in place of
    // another blessing.
    fix("bless", {1});
    player.tap("btnBlessing").waitFor(AWARD_VIEW);
    EXPECT_TRUE(player.sees("20000 Coin"));
    viewManager->close(AWARD_VIEW);
    player.waitForText("100%");
    EXPECT_TRUE(player.sees(_LANG("ACTIVITY_GET_LABEL")));

    // Read after the first prize, so the difference is the claim alone. It is exactly 500,000,
    // which means that claiming costs nothing.
    const std::int64_t gold = role().gold;
    player.tap("btnBlessing").waitFor(AWARD_VIEW);
    EXPECT_TRUE(player.sees(_LANG("BLESS_CONFIG_CONTENT_3")));
    EXPECT_EQ(role().gold, gold + 500000);
    viewManager->close(AWARD_VIEW);
    player.waitForText("0%");
    EXPECT_TRUE(player.sees(_LANG("BLESS")));

    // Draw 0 answers in AWARDS_VIEW, a different view from the AWARD_VIEW used above. It also
    // shows that ordinary blessings go on after a claim.
    fix("bless", {0});
    player.tap("btnBlessing").waitFor(AWARDS_VIEW);
}

TEST_F(MiniGames, TheCrazyBoxShufflesOpensAndRedrawsAfterARecharge) {
    // A charge of 20 gives one opening. It is set on the server before the view opens and asks for
    // its state.
    server.feature<server::RoleService>().profileOf(role().id).chargeNum = 20;
    viewManager->showView(CRAZY_BOX_VIEW);
    player.wait(0.5);
    // Boxes cannot be tapped until btnLottery has shuffled them.
    EXPECT_FALSE(touchable("pnlItem_5"));
    player.tap("btnLottery").wait(0.7);
    EXPECT_TRUE(touchable("pnlItem_5"));
    // The draw is the prize, gun 12, which the role must then own. The server receives the
    // position of the box, 5.
    fix("crazy_box", {12});
    player.tap("pnlItem_5").waitFor(AWARD_VIEW);
    EXPECT_THAT(server.game().received(M_CrazyBox.openBox), ElementsAre(5));
    EXPECT_THAT(modelOf<RoleCtrl>().getGuns(), testing::Contains(12));
    EXPECT_EQ(Player::find<Text>("txtNum").text(), "0");
    viewManager->close(AWARD_VIEW);
    // The prize gun has no row in the shop, which the profile's gun lists take in their stride.
    viewManager->showView(ROLE_INFO_VIEW);
    player.tap("bagTab2").wait(0.3);
    viewManager->close(ROLE_INFO_VIEW);

    // Without openings the server refuses, and the box stays locked until the next redraw.
    player.tap("pnlItem_6").waitForText(errmsg(CrazyBoxError::notLeftTimes));
    EXPECT_FALSE(touchable("pnlItem_6"));
    // Both steps are needed: the server decides by its own profile, and the push tells the client
    // to redraw. The new opening frees box 6, which the refusal had locked, while box 5 stays
    // opened.
    server.feature<server::RoleService>().profileOf(role().id).chargeNum = 50;
    push(M_Role.handleChargeNumUpdate, 50);
    player.waitFor([] { return touchable("pnlItem_6"); });
    EXPECT_EQ(Player::find<Text>("txtNum").text(), "1 X");
    EXPECT_FALSE(touchable("pnlItem_5"));
}

TEST_F(MiniGames, ACrazyBoxWithoutStateOrRowsOffersNothingToOpen) {
    server.game().replyTo(M_CrazyBox.getInfo).refuse(CrazyBoxError::isOpen).once();
    viewManager->showView(CRAZY_BOX_VIEW);
    player.tap("btnLottery").wait(0.7);
    EXPECT_FALSE(touchable("pnlItem_1"));
    viewManager->close(CRAZY_BOX_VIEW);

    // A prize that the table lacks opens its box without a reward, and the twelfth asks for the next cycle at once.
    std::vector<int> positions, prizes;
    // Eleven boxes are already open, each holding the prize of its own number, so box 12 is the
    // last one.
    for (int pos = 1; pos <= 11; ++pos) positions.push_back(pos), prizes.push_back(pos);
    server.game().replaceReply(M_CrazyBox.getInfo, {1, positions, prizes, 1, 5000}).once();
    viewManager->showView(CRAZY_BOX_VIEW);
    player.wait(0.5);
    // 999 stands for a prize that the table does not have.
    server.game().replaceReply(M_CrazyBox.openBox, 999).once();
    // Holds back the next cycle's state for 3 s, so that the opened twelfth box can still be seen
    // when it is checked.
    server.game().replyTo(M_CrazyBox.getInfo).delay(3).once();
    player.tap("pnlItem_12").wait(0.5);
    EXPECT_FALSE(viewManager->isOpen(AWARD_VIEW));
    EXPECT_TRUE(Player::seesWidget("pnlItem_12/imgReceived"));
    EXPECT_FALSE(Player::seesWidget("pnlItem_12/imgIcon"));
    // The refused request, the replaced one, and the one sent as soon as the twelfth box opened.
    // The last counts on arrival, though its answer is still delayed.
    EXPECT_EQ(server.game().received(M_CrazyBox.getInfo).size(), 3U);
}

TEST_F(MiniGames, AChestWithoutOpeningsLeadsToTheShop) {
    viewManager->showView(BOX_VIEW);
    player.wait(1);
    EXPECT_TRUE(player.sees(formatText(_LANG("BOX_OPEN_TIMES"), 3)));
    // A list too short for the third chest counts it as empty.
    server.game().replaceReply(M_Box.getInfo, {3, 5, {2, 0}}).once();
    controller<BoxCtrl>()->getInfo();
    player.wait(0.3);
    player.tap("pnlBox3/btnBuy").waitForText(_LANG("BOX_OPEN_TIMES_LESS"));
    expectOpening(*this, SHOP_VIEW, [&] { player.tap(_LANG("CONFIRM")); });
    viewManager->closeAll();
    EXPECT_FALSE(viewManager->isOpen(BOX_VIEW));
    // The client turns the tap away by its own count, so the server never hears of it.
    EXPECT_THAT(server.game().received(M_Box.open), IsEmpty());

    role().gold = 30000;
    viewManager->showView(BOX_VIEW);
    // Chest 1 costs 25,000, which leaves 5000 of the 30,000, and its openings go down to 2.
    player.wait(1).tap("pnlBox1/btnBuy").waitFor(AWARD_VIEW);
    EXPECT_EQ(modelOf<BoxCtrl>().countOf(1), 2);
    EXPECT_EQ(role().gold, 5000);
    // There is no fifth chest: the call must leave the list at its three entries and not extend
    // it.
    modelOf<BoxCtrl>().openSuc(5, 3);
    EXPECT_EQ(modelOf<BoxCtrl>().getInfo()->data.size(), 3U);
}

}  // namespace
}  // namespace reef::test
