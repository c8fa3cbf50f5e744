/*
 * Plays the paid offers through the client's own windows against an in-process server: the lucky
 * gift, the first recharge, the weekly packs and the gift for returning players. Most purchases
 * run from a tap through the payment chooser to a settled order, then compare the server's balance
 * with what the window shows. Where only the reaction counts, the shop is charged directly or a
 * charge push is sent without a payment. Server state such as gold or the return status is set
 * before the window or the lobby that reads it opens.
 */
#include "app/controllers/activity_ctrl.h"
#include "app/controllers/role_ctrl.h"
#include "app/controllers/week_gift_ctrl.h"
#include "app/error_code.h"
#include "app/models/back_gift/return_award_row.h"
#include "app/protocol/role.h"
#include "app/protocol/shop.h"
#include "app/utils/lang.h"
#include "app/utils/table.h"
#include "app/views/view_manager.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "server/mail_service.h"
#include "server/payment_service.h"
#include "server/role_service.h"
#include "server/shop_service.h"
#include "support/game_test.h"
#include "support/role_record.h"

namespace reef::test {
namespace {

/// Pays through the domestic chooser: taps its WeChat button and settles the order that it opened.
class RechargeOffers : public GameTest {
protected:
    server::PaymentService& payments() { return server.feature<server::PaymentService>(); }

    /// The item of the order that the chooser opened, which is then paid.
    int payWithWeChat() {
        // The caller must already have tapped a buy button, because this only waits for the
        // chooser and does not open it.
        player.waitFor(PAY_MORE_CHOOSE).tap("btn_wechat");
        player.waitFor([&] { return payments().latest() != nullptr && !server.web().received("wxPrepay").empty(); });
        // The item id is read from the request that reached the payment server, so the returned
        // number proves what was ordered, not what the window displayed.
        const int item = static_cast<int>(server.web().received("wxPrepay").back().number("itemId"));
        EXPECT_TRUE(payments().settle(payments().latest()->id));
        return item;
    }
};

TEST_F(RechargeOffers, TheLuckyGiftAndTheFirstRechargeArePaidAndThenGone) {
    // The balance is set before the lobby is entered; the lucky gift then comes up without a tap.
    role().gold = 500;
    startInLobby();
    player.waitFor(LUCKY_GIFT_VIEW).tap("btn_buy");
    EXPECT_EQ(payWithWeChat(), 501);
    player.waitForClosed(LUCKY_GIFT_VIEW).waitForClosed(PAY_MORE_CHOOSE);
    // isFirstCharge() turns true once a charge has counted as the first. The small item 501 does
    // not count, so the button for the first recharge must still be there.
    EXPECT_FALSE(modelOf<ActivityCtrl>().isFirstCharge());
    EXPECT_TRUE(player.seesWidget("btn_first_recharge"));

    player.tap("btn_first_recharge").waitFor(FIRST_RECHARGE_VIEW);
    for (const char* award : {"Gold x30,000", "Cards x1", "Aurora (1 day)"}) EXPECT_TRUE(player.sees(award)) << award;
    // The line under the gifts promises what the pack itself pays, checked against the purchase below.
    EXPECT_TRUE(player.sees("10 yuan buys 60,000 Gold at once, and all of these on top"));
    // Taken after the lucky gift was paid, so that only the pack bought next shows in the
    // difference.
    const std::int64_t gold = role().gold;
    player.tap("btnRecharge");
    EXPECT_EQ(payWithWeChat(), 101);
    player.waitFor([] { return !Player::seesWidget("btn_first_recharge"); });
    EXPECT_TRUE(viewManager->isOpen(FIRST_RECHARGE_VIEW)) << "a paid offer stays until it is closed";
    // 50,000 + 10,000 gives the 60,000 that the window promised. The gift's own 30,000 Gold is not
    // part of it, since that is attached to a mail.
    EXPECT_EQ(role().gold, gold + 50000 + 10000) << "the pack and its first-purchase bonus";
}

TEST_F(RechargeOffers, OnlyTheFirstChargeBringsTheOfferedGiftByMail) {
    startWithRecord(*this);
    auto& mails = server.feature<server::MailService>().mailsOf(role().id);
    // Counted beforehand, so that mails already in the box do not disturb the comparisons below.
    const std::size_t welcome = mails.size();
    auto& shop = server.feature<server::ShopService>();
    ASSERT_TRUE(shop.charge(role(), 501));
    EXPECT_EQ(mails.size(), welcome) << "the small first charge is no first charge";
    // Item 102 is the first charge that counts and brings one mail; item 101 after it must bring
    // none, which leaves the box one mail larger than before.
    ASSERT_TRUE(shop.charge(role(), 102));
    ASSERT_TRUE(shop.charge(role(), 101));
    ASSERT_EQ(mails.size(), welcome + 1);
    using Award = msg::common::Award;
    // These are the three gifts that the first recharge window names: 30,000 gold, one card and a
    // gun for 24 * 3600 = 86,400 seconds, which is one day.
    EXPECT_THAT(mails.front().attach,
                testing::ElementsAre(Award{.goodsId = 1, .amount = 30000}, Award{.goodsId = 2, .amount = 1},
                                     Award{.gunId = 3, .time = 24 * 3600}));
}

TEST_F(RechargeOffers, AWeeklyPackOpensTheNextOneOnceItIsPaid) {
    startWithRecord(*this);
    viewManager->showView(WEEKGIFT_VIEW);
    // The second pack is locked while the first is unpaid: the tap gives a message and must not
    // reach the chooser.
    player.tap("item1_panel_2/buy_btn").waitForText(_LANG("SHOP_VIP_BUY_ERROE"));
    EXPECT_FALSE(viewManager->isOpen(PAY_MORE_CHOOSE));

    player.tap("item1_panel_1/buy_btn");
    // Counted before the payment, because the paid charge must make the client ask for the list
    // exactly once more.
    const std::size_t asked = server.game().received(M_Shop.getGiftInfoList).size();
    const std::int64_t gold = role().gold;
    EXPECT_EQ(payWithWeChat(), 401);
    EXPECT_EQ(role().gold, gold + 50000) << "the weekly pack, not the older offer of the same id";
    player.waitFor(WEEK_GIFT_CONFIRM_VIEW);
    player.waitFor([&] { return server.game().received(M_Shop.getGiftInfoList).size() == asked + 1; });
    EXPECT_EQ(player.textOf("txt_succeed"), formatText(_LANG("WEEK_GIFT_CONFIRM_OK"), 5));
    // The confirmation starts at 5 and counts down in seconds; a little more than that lets it
    // close by itself.
    player.wait(5.2);
    EXPECT_FALSE(viewManager->isOpen(WEEK_GIFT_CONFIRM_VIEW));
    // With the chooser out of the way, the wait at the end can only be met by the one that the
    // second pack opens.
    viewManager->close(PAY_MORE_CHOOSE);
    EXPECT_TRUE(player.seesWidget("item1_panel_1/lave_tips_text"));
    EXPECT_EQ(player.find<ImageView>("point1_img").image(), "special_package/arrow_light.png");
    player.tap("item1_panel_2/buy_btn").waitFor(PAY_MORE_CHOOSE);
}

TEST_F(RechargeOffers, AWeeklyPackIsSoldOnceForEachWeekThatItRuns) {
    startWithRecord(*this);
    // Both orders have to be opened before either is paid, because open() returns an empty id once
    // the pack runs.
    const std::string first = payments().open(role().id, 401, "wxPrepay");
    const std::string second = payments().open(role().id, 401, "wxPrepay");
    ASSERT_TRUE(payments().settle(first));
    const std::int64_t gold = role().gold;
    EXPECT_FALSE(payments().settle(second)) << "the order paid second is declined";
    EXPECT_EQ(payments().find(second)->status, server::PaymentService::FAILED);
    // A declined order must pay nothing, so the balance is compared as well as the status.
    EXPECT_EQ(role().gold, gold);
    EXPECT_EQ(payments().open(role().id, 401, "wxPrepay"), "") << "no order while this week's pack runs";

    // The charge is told before the window's controller listens: no confirmation comes in the way.
    player.wait(0.5);
    viewManager->showView(WEEKGIFT_VIEW);
    player.waitFor([] { return Player::seesWidget("item1_panel_1/lave_tips_text"); });
    EXPECT_EQ(player.textOf("item1_panel_1/lave_tips_text"), formatText(_LANG("SHOP_VIP_LAVE_TIPS"), 7));
    EXPECT_EQ(player.textOf("item1_panel_1/buy_text"), _LANG("SHOP_VIP_BOUGHT"));
    // Two packs are dimmed for different reasons: the first is already bought, the third waits for
    // the second. The second alone can be bought now.
    for (const char* pack : {"item1_panel_1", "item1_panel_3"})
        EXPECT_TRUE(player.find<Button>(std::string(pack) + "/buy_btn").isDimmed()) << pack;
    EXPECT_FALSE(player.find<Button>("item1_panel_2/buy_btn").isDimmed());
    player.tap("item1_panel_1/buy_btn").waitForText(formatText(_LANG("SHOP_VIP_BOUGHT_TIP"), 7));
    EXPECT_FALSE(viewManager->isOpen(PAY_MORE_CHOOSE));

    // 7 * 86400 seconds is the whole run of the pack. With it over, open() gives a usable order
    // again for the same item.
    skipTime(7 * 86400);
    ASSERT_TRUE(payments().settle(payments().open(role().id, 401, "wxPrepay"))) << "a new week, a new pack";
    viewManager->close(WEEKGIFT_VIEW);
    viewManager->showView(WEEKGIFT_VIEW);
    player.waitForText(formatText(_LANG("SHOP_VIP_LAVE_TIPS"), 7));
}

TEST_F(RechargeOffers, TwoQuickWeeklyChargesShowOneConfirmationOfTheFirstAndOtherChargesNone) {
    startWithRecord(*this);
    viewManager->showView(WEEKGIFT_VIEW);
    player.waitFor([&] { return !server.game().received(M_Shop.getGiftInfoList).empty(); });
    // Counting the requests for the list tells when the client has handled a push, even one that
    // shows nothing on the screen.
    const auto asked = [&] { return server.game().received(M_Shop.getGiftInfoList).size(); };
    const std::size_t before = asked();
    server.game().pushToAll(M_Role.handleChargeSuccess, {.shopIndex = 501});
    // The list is asked for again after any of these charges, weekly or not, so its arrival proves
    // that 501 was handled. The short wait leaves time for a confirmation that must not come.
    player.waitFor([&] { return asked() == before + 1; }).wait(0.2);
    EXPECT_FALSE(viewManager->isOpen(WEEK_GIFT_CONFIRM_VIEW));

    server.game().pushToAll(M_Role.handleChargeSuccess, {.shopIndex = 402});
    // After 1.1 seconds the countdown has gone from 5 to 4. A second confirmation would start
    // again at 5 and name another pack, so the two checks at the end can tell them apart.
    player.waitFor(WEEK_GIFT_CONFIRM_VIEW).wait(1.1);
    server.game().pushToAll(M_Role.handleChargeSuccess, {.shopIndex = 403});
    // One request for 501, one for 402 and one for 403 make three.
    player.waitFor([&] { return asked() == before + 3; }).wait(0.2);
    EXPECT_EQ(player.textOf("item_gold"), "Weekly Pack 2: 100,000 gold right away");
    EXPECT_EQ(player.textOf("txt_succeed"), formatText(_LANG("WEEK_GIFT_CONFIRM_OK"), 4)) << "its countdown runs on";
}

TEST_F(RechargeOffers, AWeeklyListOutOfOrderIsReadByItsLastEntry) {
    startWithRecord(*this);
    // The entry for pack 3 comes before the one for pack 1. The days shown are the 2 of the first
    // entry, while the last entry decides the progress: pack 2 offers its button text and pack 3
    // stays covered.
    server.game().replaceReply(M_Shop.getGiftInfoList, {{{3, 2}, {1, 6}}});
    viewManager->showView(WEEKGIFT_VIEW);
    player.waitForText(formatText(_LANG("SHOP_VIP_LAVE_TIPS"), 2));
    EXPECT_TRUE(player.seesWidget("item1_panel_2/buy_text"));
    EXPECT_TRUE(player.seesWidget("item1_panel_3/Panel_black"));
    EXPECT_EQ(player.find<ImageView>("point2_img").image(), "special_package/arrow_dark.png");
}

TEST_F(RechargeOffers, ASmallFirstChargeLeavesTheFirstChargeToComeWhileTheWeeklyWindowListens) {
    startWithRecord(*this);
    // Called for its effect alone: the controller has to exist before the push, so that it listens
    // beside the one that tracks the first charge.
    controller<WeekGiftCtrl>();
    server.game().pushToAll(M_Role.handleChargeSuccess, {.shopIndex = 501});
    player.wait(0.2);
    EXPECT_FALSE(modelOf<ActivityCtrl>().isFirstCharge());
    server.game().pushToAll(M_Role.handleChargeSuccess, {.shopIndex = 402});
    player.wait(0.2);
    EXPECT_TRUE(modelOf<ActivityCtrl>().isFirstCharge());
}

TEST_F(RechargeOffers, TheReturningGiftStaysUntilItIsClaimed) {
    startWithRecord(*this);
    // The server grants the claim by this status; the window takes its contents from the row of
    // the same number.
    server.feature<server::RoleService>().profileOf(role().id).returnStatus = 7;
    viewManager->showView(BACK_GIFT, _CONFIG<ReturnAwardRow>().at(7));
    player.waitFor(BACK_GIFT);
    EXPECT_TRUE(player.sees("20,000 Gold"));
    // Only the next claim is refused, so the second tap gets the server's real answer. After this
    // error the window has to stay, or the player could not try again.
    server.game().replyTo(M_Role.getReturnAward).refuse(SystemError::unknown).once();
    player.tap("btnGet").waitForText(errmsg(SystemError::unknown));
    EXPECT_TRUE(viewManager->isOpen(BACK_GIFT));
    player.tap("btnGet").waitFor(AWARDS_VIEW).waitForClosed(BACK_GIFT);
    EXPECT_EQ(player.textsIn(std::string(AWARDS_VIEW.name)).size(), 3U);
}

TEST_F(RechargeOffers, TheReturningGiftGoesWhenTheServerHasNoneLeft) {
    startWithRecord(*this);
    // As after a claim whose answer was lost: the server has given the gift, the window still offers it.
    viewManager->showView(BACK_GIFT, _CONFIG<ReturnAwardRow>().at(7));
    player.waitFor(BACK_GIFT);
    // Unlike an unknown error, canNotGet means that no later try can succeed, so the window closes
    // and no awards are shown.
    player.tap("btnGet").waitForText(errmsg(ActivityError::canNotGet)).waitForClosed(BACK_GIFT);
    EXPECT_FALSE(viewManager->isOpen(AWARDS_VIEW));
}

}  // namespace
}  // namespace reef::test
