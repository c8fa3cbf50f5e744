/*
 * Checks what a recharge feeds: the prize wheel and its older page, the treasure bowl, the scratch
 * cards and the daily recharge cards. Tests write the server's recharge state first and then open
 * a window, which asks for that state and draws it; a prize is fixed in advance by answering the
 * draw with a chosen number. The layout checks measure real bounds on the screen, in two
 * languages, because the length of the names decides whether they fit.
 */
#include "app/controllers/activity_ctrl.h"
#include "app/error_code.h"
#include "app/models/activity/activity_tables.h"
#include "app/models/catalogues.h"
#include "app/protocol/activity.h"
#include "app/protocol/coupon.h"
#include "app/protocol/treasure_bowl.h"
#include "app/utils/lang.h"
#include "app/utils/table.h"
#include "app/views/activity/activity_recharge_disk.h"
#include "app/views/view_manager.h"
#include "engine/base/format.h"
#include "engine/text/text_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "server/recharge_service.h"
#include "server/role_service.h"
#include "server/shop_service.h"
#include "support/activity_test.h"
#include "support/opening.h"

namespace reef::test {
namespace {

using ActivityConst::Status;

class RechargeRewards : public ActivityTest {
protected:
    // The activity windows are asked for here and given time to arrive, since views such as the
    // bowl print their dates from them.
    void SetUp() override {
        start();
        ctrl().getActivityTime();
        player.wait(0.1);
    }
    // A reference into the server's own state: a test changes it before opening a window, and
    // reads it afterwards to see what a payment did.
    server::RechargeState& state() { return server.feature<server::RechargeService>().stateOf(role().id); }
};

TEST_F(RechargeRewards, APaymentCountsIntoEveryActivityThatRechargingFeeds) {
    auto& shop = server.feature<server::ShopService>();
    ASSERT_TRUE(shop.charge(role(), 102));  // 50 yuan
    EXPECT_EQ(state().roll, (msg::activity::RollInfo{.rollNum = 1, .needCharge = 10}));
    // 50 yuan reaches both steps, which gives two joins; needCharge then holds the yuan still
    // missing for the next one.
    EXPECT_EQ(state().bowl.leftTimes, 2) << "the steps of 20 and 50 yuan";
    EXPECT_EQ(state().bowl.needCharge, 50);
    EXPECT_EQ(state().cards.leftTimes, 2);
    EXPECT_EQ(state().cards.needCharge, 10);
    EXPECT_EQ(state().daily.price, 50);
    EXPECT_EQ(state().round.price, 50);
    // The test sends no request here, so the client has to learn of the new roll from the charge
    // itself.
    player.waitFor([] { return model().hasRollTimes(); });

    // The small first charge makes no whole yuan of the total.
    ASSERT_TRUE(shop.charge(role(), 501));
    ctrl().getSmallChargeInfo();
    player.waitFor([] { return model().isSmallFirstCharge(); });
    EXPECT_EQ(state().roll.needCharge, 10);
    // The total stays at the 50 yuan of the first payment, as does the 10 still missing for a
    // roll: the small charge adds nothing to either.
    EXPECT_EQ(server.feature<server::RoleService>().profileOf(role().id).chargeNum, 50);
}

TEST_F(RechargeRewards, TheWheelLocksItsButtonsUntilThePointerStopsOnThePrize) {
    state().roll = {.rollNum = 1, .needCharge = 30, .getIds = {1}};
    viewManager->showView(RECHARGE_DISK);
    player.waitForText("1");
    // The draw is fixed to sector 4, which decides the angle, the won sign and the amount checked
    // below.
    answer(M_Activity.rollDisk, 4);
    player.tap("btnStart").wait(0.2);
    // One negated condition over all three buttons: it fails as soon as any of them can be tapped
    // while the pointer turns.
    EXPECT_FALSE(Player::canTap("btnClose") || Player::canTap("btnRecharge") || Player::canTap("btnStart"));
    EXPECT_FALSE(viewManager->isOpen(AWARD_VIEW));
    player.waitFor(AWARD_VIEW);
    EXPECT_TRUE(player.sees("x320,000"));
    // Sectors are 30 degrees wide and the first is centred on 15, so sector 4 lies at 15 + 30 * 3
    // = 105. fmod drops the full turns that the pointer made before.
    EXPECT_NEAR(std::fmod(player.find("btnStart").rotation(), 360.0f), 105, 0.01);
    EXPECT_TRUE(player.seesWidget("pnlItem4/imgGotSign"));
    viewManager->close(AWARD_VIEW);
    player.tap("btnClose").waitForClosed(RECHARGE_DISK);
}

/// The coloured face of the wheel ends this far from its hub.
constexpr float WHEEL_FACE_RADIUS = 205;

/// Each prize's name stands whole in its own wedge of the wheel, clear of its icon and won marks, all at one size.
void expectNamesInTheirWedges() {
    const Vec2 hub = Player::find("btnStart").worldBounds().center();
    // Sector 1 gives the size that the others must match, so a long name cannot pass by being
    // shrunk alone.
    const float size = Player::find<Text>("pnlItem1/txtName").style().size;
    for (int sector = 1; sector <= 12; ++sector) {
        SCOPED_TRACE("sector " + std::to_string(sector));
        Node& item = Player::find("pnlItem" + std::to_string(sector));
        const auto& name = item.child<Text>("txtName");
        const Rect at = name.worldBounds();
        EXPECT_EQ(name.style().size, size) << name.text();
        for (const char* mark : {"imgIcon", "imgGotMask", "imgGotSign"}) {
            EXPECT_FALSE(at.intersects(item.child(mark).worldBounds())) << name.text() << " under " << mark;
        }
        // Gives 15 degrees for sector 1 and 345 for sector 12.
        const float middle = 15 + 30 * static_cast<float>(sector - 1);
        // Checking the corners is enough: a 30 degree wedge and a disc are both convex, so a box
        // with its four corners inside lies inside as a whole.
        for (const Vec2 corner : {Vec2{at.x, at.y}, {at.right(), at.y}, {at.x, at.top()}, {at.right(), at.top()}}) {
            const Vec2 out = corner - hub;
            // With x passed first, atan2 measures from the vertical axis towards positive x, the
            // way the sectors are numbered. remainder() folds the difference into -180 to 180: a
            // corner at -10 degrees in sector 12 gives -10 - 345 = -355, which becomes 5.
            const float fromMiddle = std::remainder(toDegrees(std::atan2(out.x, out.y)) - middle, 360.f);
            // Half of a wedge's 30 degrees, to either side of its middle.
            EXPECT_LE(std::abs(fromMiddle), 15) << name.text();
            EXPECT_LE(out.length(), WHEEL_FACE_RADIUS) << name.text();
        }
    }
}

TEST_F(RechargeRewards, EveryPrizeNameStandsInItsOwnWedgeAndALiveWheelsPointerIsBright) {
    // The won sectors are deliberately not in rising order, and two rolls are left, so the pointer
    // must not be dimmed.
    state().roll = {.rollNum = 2, .needCharge = 20, .getIds = {4, 1, 9}};
    viewManager->showView(RECHARGE_DISK);
    player.waitFor([] { return Player::seesWidget("pnlItem4/imgGotSign"); });
    expectNamesInTheirWedges();
    EXPECT_FALSE(Player::find<Widget>("btnStart").isDimmed());
}

class ChineseRechargeRewards : public RechargeRewards {
protected:
    // The language is chosen first, because the base SetUp already starts the game.
    void SetUp() override {
        setLanguage("cn");
        RechargeRewards::SetUp();
    }
};

// An amount is written one way wherever it stands: the tables write whole ten thousands in them ("5万金币").
TEST_F(ChineseRechargeRewards, AmountsOfWholeTenThousandsAreWrittenInThemAsTheTablesWriteThem) {
    // 60000 / 10000 leaves no remainder and is written as 6 with the unit for ten thousand. 12500
    // does, so it keeps its digits without separators. The sign is kept, and zero is not given the
    // unit.
    const std::pair<std::int64_t, const char*> amounts[] = {
        {60000, "6万金币"}, {12500, "12500金币"}, {2500000, "250万金币"}, {-60000, "-6万金币"}, {0, "0金币"}};
    for (const auto& [amount, shown] : amounts) EXPECT_EQ(amountOf(amount, "金币"), shown) << amount;
    // A caption is a JSON pair of an amount and the key of its unit text. A plain number is
    // shortened, an amount whose unit already says ten thousand is left alone, and a range such as
    // 1-10 is no number and stays as written.
    const std::pair<const char*, const char*> captions[] = {{R"(["60000", "CRAZY_CONFIG_GOLD"])", "6万金币"},
                                                            {R"(["16", "CRAZY_CONFIG_WAN_GOLD"])", "16万金币"},
                                                            {R"(["1-10", "LUCKY_BAG_CONFIG_WAN_JINBI"])", nullptr}};
    for (const auto& [caption, shown] : captions) {
        // The row without a literal takes its unit from the language table, so its expectation can
        // only be put together at run time.
        const std::string expected = shown ? shown : "1-10" + _LANG("LUCKY_BAG_CONFIG_WAN_JINBI");
        EXPECT_EQ(captionOf(*Json::parse(caption)), expected) << caption;
    }
    EXPECT_EQ(_LANG("CRAZY_CONFIG_GOLD"), "金币");
}

TEST_F(ChineseRechargeRewards, AnOverWheelKeepsItsNamesInTheirWedgesWithoutSeparatorsAndASpentPointer) {
    state().roll = {.getIds = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}};
    viewManager->showView(RECHARGE_DISK);
    // The sign on the last sector shows that the wheel's info has arrived and been drawn; before
    // that, the bounds would say nothing.
    player.waitFor([] { return Player::seesWidget("pnlItem12/imgGotSign"); });
    EXPECT_EQ(Player::find<Text>("pnlItem12/txtName").text(), "50万金币");
    expectNamesInTheirWedges();
    for (const char* pointer : {"btnStart", "imgGo"}) EXPECT_TRUE(Player::find<Widget>(pointer).isDimmed());
    // Dimmed, it still asks: the server alone knows that nothing is left.
    player.tap("btnStart").waitFor([&] { return !server.game().received(M_Activity.rollDisk).empty(); });
}

TEST_F(RechargeRewards, AnOverWheelMarksEachSectorWithinItselfAndWritesItsThousandsApart) {
    state().roll = {.getIds = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}};
    viewManager->showView(RECHARGE_DISK);
    player.waitFor([] { return Player::seesWidget("pnlItem12/imgGotSign"); });
    EXPECT_TRUE(player.sees("500,000 Gold"));
    expectNamesInTheirWedges();
    for (const char* pointer : {"btnStart", "imgGo"}) EXPECT_TRUE(Player::find<Widget>(pointer).isDimmed());
    const auto boundsOf = [](int sector, const char* part) {
        return Player::find("pnlItem" + std::to_string(sector)).child(part).worldBounds();
    };
    for (int sector = 1; sector <= 12; ++sector) {
        // Each pair is visited in both orders. The masks would need only one, but a sign over
        // another sector's name is a different case from the reverse.
        for (int other = 1; other <= 12; ++other) {
            if (other == sector) continue;
            EXPECT_FALSE(boundsOf(sector, "imgGotMask").intersects(boundsOf(other, "imgGotMask"))) << sector << other;
            EXPECT_FALSE(boundsOf(sector, "imgGotSign").intersects(boundsOf(other, "txtName"))) << sector << other;
        }
    }
}

TEST_F(RechargeRewards, TheBowlsLastJoinPaysItsGoldAndTheGunTogether) {
    // Eleven joins are done and one is left, so this tap is the last step: it pays the remaining
    // 900,000 gold and gun 11, and there is no next tip to show.
    state().bowl = {.joinTimes = 11, .leftTimes = 1, .leftGold = 900000, .needCharge = 0};
    viewManager->showView(BOWL_VIEW);
    player.waitForText("900,000");
    EXPECT_FALSE(player.seesWidget("lblNextTip"));
    EXPECT_FALSE(player.find<Button>("btnStart").isDimmed());
    player.tap("btnStart").waitFor(AWARDS_VIEW);
    EXPECT_THAT(guns(), testing::Contains(11));
    EXPECT_FALSE(player.seesWidget("lblMinAward")) << "the last step pays no least sum";
    viewManager->close(AWARDS_VIEW);
    EXPECT_TRUE(player.find<Button>("btnStart").isDimmed()) << "no share is left to take";
    // A dimmed button still sends its request; the refusal from the server is what the player
    // reads.
    player.tap("btnStart").waitForText(errmsg(TreasureBowlError::notLeftTimes));
    EXPECT_NE(player.textOf("lblDates"), "");

    // The lobby opens the bowl whether or not it runs: without its window the dates stay empty.
    player.tap("btn_close").waitForClosed(BOWL_VIEW);
    // The dates come from the activity windows that the client holds, so emptying the reply is not
    // enough: the client has to ask again before the bowl is reopened.
    server.game().replaceReply(M_Activity.getActivityTime, msg::activity::Windows{});
    ctrl().getActivityTime();
    player.wait(0.1);
    viewManager->showView(BOWL_VIEW);
    player.waitFor(BOWL_VIEW);
    EXPECT_EQ(player.textOf("lblDates"), "");
}

TEST_F(RechargeRewards, TheBowlsAndTheScratchCardsLinesWaitForTheirInfoAndARefusalIsSaid) {
    state().bowl = {.joinTimes = 3, .leftTimes = -123456, .leftGold = -123456789, .needCharge = 100};
    state().cards = {.leftTimes = -123456, .needCharge = 20};
    const struct {
        const ViewKey& view;
        const MessageDef& info;
        // Widgets that must stay hidden until the info arrives. One of them also carries the text
        // of a refusal.
        std::vector<std::string> lines;
        std::string failed;
        std::vector<std::string> shown;
    } windows[] = {
        {BOWL_VIEW,
         M_TreasureBowl.getInfo,
         {"txtNum", "txt_01", "txt_02", "lblMinAward", "lblLeftTimes", "lblNextTip"},
         _LANG("BOWL_INFO_FAILED"),
         // Amounts below 0 are set apart as those above it are.
         {"-123,456,789", "-123,456"}},
        {COUPON_VIEW,
         M_Coupon.getInfo,
         {"txtNumTitle", "txtNum", "txtNext"},
         _LANG("COUPON_INFO_FAILED"),
         {"-123,456"}},
    };
    // Each window is opened twice, first with a late answer and then with a refused one. Both
    // replies are changed for one request only, so nothing carries over into the next round.
    for (const auto& window : windows) {
        const auto shownLines = [&] {
            return std::ranges::count_if(window.lines,
                                         [](const std::string& line) { return Player::seesWidget(line); });
        };
        server.game().replyTo(window.info).delay(2).once();
        viewManager->showView(window.view);
        // One second in, the answer that is delayed by two is still on its way, so a line seen now
        // would show values that nobody sent.
        player.waitFor(window.view).wait(1);
        EXPECT_EQ(shownLines(), 0) << window.view.name;
        player.waitForText(window.shown.front());
        EXPECT_EQ(shownLines(), static_cast<std::ptrdiff_t>(window.lines.size())) << window.view.name;
        for (const std::string& text : window.shown) EXPECT_TRUE(player.sees(text)) << text;
        EXPECT_FALSE(player.sees(window.failed));
        viewManager->close(window.view);

        server.game().replyTo(window.info).refuse(SystemError::unknown).once();
        viewManager->showView(window.view);
        player.waitForText(window.failed);
        EXPECT_EQ(std::ranges::count(player.texts(), window.failed), 1);
        // The text of the refusal stands in one of the window's own lines, so one line is visible
        // and not none.
        EXPECT_EQ(shownLines(), 1) << window.view.name << ": only the line that tells of the refusal";
        viewManager->close(window.view);
        player.wait(0.2);
    }
}

TEST_F(RechargeRewards, AScratchedCardLightsItsSlotWhichClaimsOnce) {
    state().cards = {.leftTimes = 1};
    viewManager->showView(COUPON_VIEW);
    // The slot comes from the answer, not from the card: card 6 is tapped and slot 3 lights up.
    answer(M_Coupon.openCard, 3);
    player.tap("pnlCard_6");
    player.waitFor([] { return Player::seesWidget("pnlAward_3/imgLight"); });
    EXPECT_FALSE(player.seesWidget("pnlCard_6/imgMask"));

    // The draw was answered by the test, so the server's state is given the same slot before it is
    // asked to pay it.
    state().cards.awardStates = {{3, 1}};
    player.tap("pnlAward_3").waitFor(AWARD_VIEW);
    EXPECT_TRUE(player.seesWidget("pnlAward_3/imgMask"));
    EXPECT_THAT(heard(), testing::Contains("Coupon off"));
    viewManager->close(AWARD_VIEW);
    player.tap("pnlAward_3").waitForText(errmsg(CouponError::hadGot));

    // The window closes in two ways: by a tap near the screen's corner and, after it is reopened,
    // by its button.
    player.tapAt({10, 10}).waitForClosed(COUPON_VIEW);
    viewManager->showView(COUPON_VIEW);
    player.tap("COUPON_VIEW/btnClose").waitForClosed(COUPON_VIEW);
}

TEST_F(RechargeRewards, ARechargeCardClaimsAndDimsAndOneWithoutAStateLeadsToTheShop) {
    // The server must know of the 40 yuan itself, because the claim below is judged by its state
    // and not by the replaced info.
    server.feature<server::RechargeService>().recharged(role().id, 40);
    // A list shorter than the cards: those without an entry have not been reached.
    server.game().replaceReply(M_Activity.getDailyRechargeInfo, {.status = {Status::CAN_RECEIVE}, .price = 40});
    viewManager->showView(RECHARGE_ACTIVITY);
    player.waitForText(formatText(_LANG("RECHARGE_ACTIVITY_PROGRESS_1"), 40));
    player.tap("pnlCard_1/btnReceive").waitFor(AWARD_VIEW);
    EXPECT_EQ(player.textOf("pnlCard_1/txtStatus"), _LANG("RECHARGE_ACTIVITY_HAVE_RECEIVE"));
    EXPECT_FALSE(Player::canTap("pnlCard_1/btnReceive"));
    viewManager->close(AWARD_VIEW);

    EXPECT_EQ(player.textOf("pnlCard_2/txtStatus"), _LANG("FIGHT_ICON_RECHARGE"));
    expectOpening(*this, SHOP_VIEW, [&] { player.tap("pnlCard_2/btnReceive"); });
    EXPECT_FALSE(viewManager->isOpen(RECHARGE_ACTIVITY));
    // A single claim was sent, the one for the first card. The tap on the second card went to the
    // shop without asking for an award.
    EXPECT_TRUE(server.game().received(M_Activity.getDailyRechargeAward).size() == 1);
}

TEST_F(RechargeRewards, ARechargeCardsHeadingKeepsItsSizeAndAMarginInsideTheCard) {
    constexpr float MARGIN = 8;
    viewManager->showView(RECHARGE_ACTIVITY);
    player.wait(0.5);
    // The cards are taken from the table, so a new row is checked as well, with its own heading.
    for (const RechargeRewardRow& reward : _CONFIG<RechargeRewardRow>("daily_recharge")) {
        auto& card = Player::find<Node>("pnlCard_" + std::to_string(reward.id));
        const auto& heading = card.child<Text>("txtTitle");
        SCOPED_TRACE(heading.text());
        // Laying the heading out again shows the size that it is really drawn at. A smaller one
        // than the style's would mean that the text was shrunk to fit its box.
        const TextLayout laid = layOutText(heading.text(), heading.style(), heading.box());
        EXPECT_FLOAT_EQ(laid.fontSize, heading.style().size);
        EXPECT_LE(laid.textSize.width, card.size().width - 2 * MARGIN);
    }
}

TEST_F(RechargeRewards, TheWheelsOlderPageWalksItsLampOntoThePrize) {
    const ActivityRow& row = _CONFIG<ActivityRow>().at(ActivityConst::ActivityIds::RECHARGE_DISK);
    // The model is filled directly, since this page is placed in the scene by hand and not opened
    // as a window.
    model().setRollInfo({.rollNum = 0, .needCharge = 30});
    auto& page = viewManager->getScene().addChild(create<ActivityRechargeDisk>(row), ViewManager::BACKGROUND_Z);
    page.setPosition(SCREEN_CENTER);
    EXPECT_EQ(page.litCell(), 1);
    EXPECT_TRUE(player.sees(_CONFIG<RechargeDiskRow>().at(12).content));
    EXPECT_THAT(player.textOf("txtContent"),
                testing::AllOf(testing::Not(testing::HasSubstr("%s")), testing::HasSubstr("2025-06-11/2025-06-25")));
    player.tap("btnRollOne").waitFor([] { return Player::sees(_LANG("ACTIVITY_LOTTERY_TEN_NOT_ENOUGH")); });
    // Without a roll this page refuses by itself, whereas the newer wheel leaves the answer to the
    // server.
    EXPECT_TRUE(server.game().received(M_Activity.rollDisk).empty());
    // The page is a child of the scene and not an open view, so it stays and is used again below.
    viewManager->closeAll();

    model().setRollInfo({.rollNum = 1, .needCharge = 30});
    answer(M_Activity.rollDisk, 7);
    // One second in, the lamp is still walking and the button must be locked, or a second roll
    // could start over the first.
    player.tap("btnRollOne").wait(1);
    EXPECT_FALSE(Player::canTap("btnRollOne"));
    player.waitFor(AWARD_VIEW);
    EXPECT_EQ(page.litCell(), 7);
    EXPECT_TRUE(player.seesWidget("pnlItem7/pnlGotSign"));
    EXPECT_TRUE(player.sees("x80,000"));
}

}  // namespace
}  // namespace reef::test
