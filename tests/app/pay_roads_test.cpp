/*
 * Walks purchases from a button or a direct shop call to their end: the prepay form the server
 * received, the native call or opened page that followed, and the award once the order is settled.
 * The fixture picks the platform, logs in and records native calls, and build options are set
 * before that login. Orders live in the server's payment service, so a test settles them there and
 * then waits for the client to catch up. Where a road must lead nowhere, the test lets game time
 * pass and checks that nothing was recorded.
 */
#include <optional>
#include "app/controllers/activity_ctrl.h"
#include "app/controllers/login_ctrl.h"
#include "app/controllers/role_ctrl.h"
#include "app/controllers/shop_ctrl.h"
#include "app/models/login/player_status.h"

#include "app/utils/payment_desk.h"
#include "app/utils/table.h"
#include "engine/system/virtual_device.h"
#include "engine/ui/button.h"
#include "server/operator_service.h"
#include "server/payment_service.h"
#include "server/role_service.h"
#include "support/game_test.h"
#include "support/role_record.h"
#include "support/system_probes.h"

namespace reef::test {
namespace {

using ShopConst::Tab;
using testing::ElementsAre;
using testing::IsEmpty;

// The pack that most tests buy. The payment desk sells it as 50,000 Gold for 10 yuan, while the
// award view reads 60,000, so the two amounts must not be expected to match.
constexpr int GOLD_PACK = 101;

class PayRoads : public GameTest {
protected:
    // May run more than once in a test: each run logs in again and points calls at the new
    // recording, so earlier references into the old list must not be mixed with later checks.
    void start(Platform platform = Platform::Android) {
        options.platform = platform;
        startWithRecord(*this);
        // It hears the charge-success pushes.
        controller<ShopCtrl>();
        // Recording starts after the login, so a test that waits for a non-empty list is released
        // by its own purchase.
        calls = recordNativeCalls();
    }

    /// The build of a platform id, on a channel.
    void setBuild(const char* pid, int channel) {
        // Goes into the options, which the login reads, so call it before start or logIn. The pid
        // is looked up by name in the packaged configuration, which keeps the test free of the
        // number itself.
        options.platformConfig = Json::object({{"pid", packagedGlobal()[pid].asInt()}, {"channel_id", channel}});
    }

    // Reads the same file that the game ships with, so expected app ids and package names follow
    // the package. A file that is absent or does not parse ends the test at value().
    static Json packagedGlobal() { return Json::parse(readFile(packagePath() + "res/global.json").value()).value(); }

    server::PaymentService& payments() { return server.feature<server::PaymentService>(); }

    // The id of the newest order on the server, or an empty string before the first one. Read it
    // after waiting for the purchase, since every new order changes the answer.
    std::string lastOrder() {
        const auto* order = payments().latest();
        return order != nullptr ? order->id : "";
    }

    std::shared_ptr<std::vector<NativeCall>> calls;
};

// The whole road in order: chooser, prepay form, native call, settlement, award. The order stays
// unpaid after the native call, because only the server's settlement makes it paid.
TEST_F(PayRoads, WeChatOnAndroidPaysWithThePrepayOrderAndTheSettledOrderIsAwarded) {
    start();
    viewManager->showView(PAY_MORE_CHOOSE, OrderInfo{Tab::GOLD, GOLD_PACK});
    // The native call comes after the server's prepay reply, so once it is recorded the form and
    // the order exist and can be read without another wait.
    player.tap("btn_wechat").waitFor([&] { return !calls->empty(); });

    const auto form = server.web().received("wxPrepay").at(0);
    EXPECT_EQ(form.number("itemId"), GOLD_PACK);
    EXPECT_EQ(form.text("appid"), packagedGlobal()["wechatAppId"].asString());
    EXPECT_EQ(form.text("accounts"), role().account);
    const NativeCall& pay = calls->at(0);
    EXPECT_EQ(pay.className + "." + pay.method, "PayHelper.wxPay");
    // An assertion that stops the test, since the next line indexes the arguments.
    ASSERT_EQ(pay.arguments.size(), 4U);
    EXPECT_EQ(pay.arguments[2], lastOrder());
    EXPECT_EQ(payments().latest()->status, server::PaymentService::UNPAID);

    // Stands in for the payment channel telling the server. The client did nothing more, so the
    // award view can only come from the server's push.
    ASSERT_TRUE(payments().settle(lastOrder()));
    player.waitFor(AWARD_VIEW);
    EXPECT_TRUE(player.sees("60,000 Gold"));
    EXPECT_EQ(payments().latest()->status, server::PaymentService::PAID);
    EXPECT_FALSE(payments().settle(lastOrder())) << "an order is paid once";
    EXPECT_TRUE(viewManager->isOpen(PAY_MORE_CHOOSE));
}

/// The gold of a list of goods.
std::int64_t goldOf(const std::vector<AwardItem>& goods) {
    // Goods with id 1 are gold; other goods add nothing, and a gold entry without an amount counts
    // as 0. Amounts of 500 for id 1 and 3 for id 2 therefore give 500.
    std::int64_t gold = 0;
    for (const AwardItem& item : goods) gold += item.goodsId == 1 ? item.amount.value_or(0) : 0;
    return gold;
}

// Opens and settles an order for each item directly on the server, with no chooser involved, and
// compares the client's balances with the catalogue row. The same role buys everything, so the
// expected totals are worked out afresh for each item.
TEST_F(PayRoads, EveryItemOnSaleIsPaidWithItsOwnPriceAndAward) {
    start();
    ShopModel& shop = controller<ShopCtrl>()->getModel();
    // Each item with the gold of its first-purchase bonus.
    std::vector<std::pair<const ShopRow*, std::int64_t>> items;
    for (const ShopTabEntry& entry : shop.getShopInfo()) {
        for (const auto& [id, row] : entry.config) {
            // Only rows of the gold tab are ShopGoldRow, so this check has to come before the
            // cast; rows of the other tabs get a bonus of 0.
            const bool gold = entry.index == Tab::GOLD;
            items.emplace_back(row, gold ? goldOf(static_cast<const ShopGoldRow*>(row)->firstBuy) : 0);
        }
    }
    // The weekly packs share their ids with another table, which nothing sells.
    for (const ShopVipRow& row : _CONFIG<ShopVipRow>()) items.emplace_back(&row, 0);
    for (const LuckyGiftRow& row : _CONFIG<LuckyGiftRow>()) items.emplace_back(&row, 0);
    int charges = 0;
    Scope scope;
    // Counts the charge pushes as the shop model announces them, which gives the loop something to
    // wait for after each settlement.
    scope.listen(shop, ShopModel::EVENT_UPDATE_SHOP_ITEM_STATE, [&] { ++charges; });

    for (const auto& [item, bonus] : items) {
        SCOPED_TRACE(item->id);
        // Taken before the order is settled. A role with 1,000 gold that buys goods of 500 with a
        // first-purchase bonus of 100 must end at 1,600.
        const std::int64_t expectedGold = role().gold + goldOf(item->goods) + bonus;
        const int expectedTotal = modelOf<RoleCtrl>().getChargeNum() + item->price;
        // Remembers the count so far, so that the wait below needs an announcement for this item
        // and is not satisfied by the previous one.
        const int heard = charges;
        ASSERT_TRUE(payments().settle(payments().open(role().id, item->id, "wxPrepay")));
        player.waitFor([&] { return charges > heard; });
        EXPECT_EQ(modelOf<RoleCtrl>().getGold(), expectedGold);
        EXPECT_EQ(modelOf<RoleCtrl>().getChargeNum(), expectedTotal);
        for (const AwardItem& goods : item->goods) {
            // A gunId of 0 marks goods that bring no gun.
            if (goods.gunId != 0) {
                EXPECT_THAT(modelOf<RoleCtrl>().getGuns(), testing::Contains(goods.gunId));
            }
        }
    }
}

// Tries a null reply, an empty string and an object holding only some of the payment fields. None
// may reach the native side.
TEST_F(PayRoads, AWeChatReplyWithoutItsFieldsEndsTheRoad) {
    for (const Json& data :
         {Json(), Json(""), Json::object({{"noncestr", "a"}, {"paySign", "b"}, {"prepayid", "c"}})}) {
        start();
        server.web().replaceReply("wxPrepay", server::ApiReply(data));
        viewManager->showView(PAY_MORE_CHOOSE, OrderInfo{Tab::GOLD, GOLD_PACK});
        // There is no event to wait for when nothing should happen, so a second of game time gives
        // a wrong call the chance to show up.
        player.tap("btn_wechat").wait(1);
        EXPECT_THAT(*calls, IsEmpty()) << data.dump();
    }
}

// Covers both platforms in one test. On Android the checkout address is handed to the native
// method; on iOS both buttons send the jtPrepay form and open the page, and payType tells them
// apart: 3 for WeChat, 4 for Alipay.
TEST_F(PayRoads, AlipayGoesToTheNativeChannelOnAndroidAndToTheBrowserOnIos) {
    start();
    viewManager->showView(PAY_MORE_CHOOSE, OrderInfo{Tab::GOLD, GOLD_PACK});
    player.tap("btn_alipay").waitFor([&] { return !calls->empty(); });
    EXPECT_EQ(calls->at(0).method, "aliPay");
    EXPECT_EQ(calls->at(0).arguments.at(0), server.web().url() + "pay/checkout?cpOrderId=" + lastOrder());

    // Logs in again as an iOS client. The new recording leaves out the Android call above, which
    // lets the last check demand an empty list.
    start(Platform::Ios);
    viewManager->showView(PAY_MORE_CHOOSE, OrderInfo{Tab::GOLD, GOLD_PACK});
    // Waiting for the first page before the second tap fixes the order of the two forms and pages
    // that are compared by index below.
    player.tap("btn_wechat").waitFor([&] { return virtualDevice().openedUrls().size() == 1; });
    player.tap("btn_alipay").waitFor([&] { return virtualDevice().openedUrls().size() == 2; });
    const auto forms = server.web().received("jtPrepay");
    ASSERT_EQ(forms.size(), 2U);
    EXPECT_EQ(forms[0].number("payType"), 3);
    EXPECT_EQ(forms[1].number("payType"), 4);
    EXPECT_FALSE(forms[1].text("appid").empty()) << "a field of an earlier button stays";
    EXPECT_EQ(virtualDevice().openedUrls()[1], server.web().url() + "pay/checkout?cpOrderId=" + lastOrder());
    EXPECT_THAT(*calls, IsEmpty());

    server.web().replaceReply("jtPrepay", server::ApiReply(Json("")));
    player.tap("btn_wechat").wait(1);
    EXPECT_EQ(virtualDevice().openedUrls().size(), 2U) << "an empty path opens nothing";
}

// With the exchange flag in the player status, neither payment button sends a prepay request, yet
// the window can still be closed.
TEST_F(PayRoads, TheExchangeSwitchLeavesOnlyTheCloseButton) {
    start();
    modelOf<LoginCtrl>().setPlayerStatus(PlayerStatus::fromJson(Json::object({{"exchange", true}})));
    viewManager->showView(PAY_MORE_CHOOSE, OrderInfo{Tab::GOLD, GOLD_PACK});
    player.tap("btn_wechat").tap("btn_alipay").wait(1);
    EXPECT_THAT(server.web().received("wxPrepay"), IsEmpty());
    EXPECT_THAT(server.web().received("aliPrepay"), IsEmpty());
    player.tap("btn_close").waitForClosed(PAY_MORE_CHOOSE);
}

// Both choosers are open for the same pack. Setting the flag to false must close neither, and
// setting it to true closes only PAY_MORE_CHOOSE.
TEST_F(PayRoads, OnlyTheDomesticChooserClosesOnceTheSmallFirstChargeIsMade) {
    start();
    viewManager->showView(PAY_MORE_CHOOSE, OrderInfo{Tab::GOLD, 501});
    viewManager->showView(PAY_MORE_CHOOSE_YINNI, OrderInfo{Tab::GOLD, 501});
    player.wait(0.3);
    modelOf<ActivityCtrl>().setSmallCharge(false);
    player.wait(0.3);
    EXPECT_TRUE(viewManager->isOpen(PAY_MORE_CHOOSE));
    modelOf<ActivityCtrl>().setSmallCharge(true);
    player.waitForClosed(PAY_MORE_CHOOSE);
    EXPECT_TRUE(viewManager->isOpen(PAY_MORE_CHOOSE_YINNI));
}

// This build skips the choosers: the shop call logs an order and goes straight to the native side
// with the product name, a callback address and the order id.
TEST_F(PayRoads, TheGooglePlayBuildBuysWithoutAWindow) {
    setBuild("pid_google", 1);
    start();
    ShopCtrl::buy(Tab::GOLD, GOLD_PACK);
    player.waitFor([&] { return !calls->empty(); });
    EXPECT_FALSE(viewManager->isOpen(PAY_MORE_CHOOSE) || viewManager->isOpen(PAY_MORE_CHOOSE_YINNI));
    EXPECT_EQ(server.web().received("addOrderInfoLog").at(0).number("payType"), 5);
    EXPECT_THAT(calls->at(0).arguments, ElementsAre(packagedGlobal()["package_name"].asString() + ".jb10",
                                                    fmt::format("{}/pay/gppay/payCallback.php?roleId={}&itemId=101&",
                                                                server.web().url(), role().id),
                                                    lastOrder()));

    // The reply's item decides the product; one without a product ends the road.
    server.web().replaceReply("addOrderInfoLog",
                              server::ApiReply(Json::object({{"cpOrderId", "77"}, {"itemId", 106}})));
    // Asks for pack 101 again, but the reply names item 106, so the product ends in .yk10 instead
    // of .jb10.
    ShopCtrl::buy(Tab::GOLD, GOLD_PACK);
    player.waitFor([&] { return calls->size() == 2; });
    EXPECT_THAT(calls->at(1).arguments.at(0), testing::EndsWith(".yk10"));
    server.web().replaceReply("addOrderInfoLog",
                              server::ApiReply(Json::object({{"cpOrderId", "78"}, {"itemId", 107}})));
    ShopCtrl::buy(Tab::GOLD, GOLD_PACK);
    player.wait(1);
    // The reply for item 107 leads to no product, so the count stays at the two earlier calls.
    EXPECT_EQ(calls->size(), 2U);
}

// The server's list of charge ids decides which buttons appear. The phone channel then needs a
// number before any request leaves.
TEST_F(PayRoads, TheIndonesianChooserShowsItsChannelsAndAsksForThePayingPhone) {
    setBuild("pid_yinni", 1);
    // Set before the login, so that the client meets this list from the start.
    server.feature<server::OperatorService>().chargeIds = "[4,3]";
    logIn();
    calls = recordNativeCalls();
    ShopCtrl::buy(Tab::GOLD, GOLD_PACK);
    player.waitFor(PAY_MORE_CHOOSE_YINNI);
    EXPECT_TRUE(player.seesWidget("btn_xlpay") && player.seesWidget("btn_GPplay"));
    EXPECT_FALSE(player.seesWidget("btn_telkpay") || player.seesWidget("btn_wechat") ||
                 player.seesWidget("btn_alipay"));

    // Confirming with an empty box shows the length error and must not reach the server.
    player.tap("btn_xlpay").tap("btn_confirm");
    EXPECT_TRUE(player.sees(_LANG("PHONE_LENGTH_ERROR")));
    EXPECT_THAT(server.web().received("upointXlPrepay"), IsEmpty());

    player.type("phoneBox", "  0812 3456  ").tap("btn_confirm").waitForText("Request submitted, please note SMS");
    const auto form = server.web().received("upointXlPrepay").at(0);
    // Spaces around the number are trimmed, while the one inside it is kept.
    EXPECT_EQ(form.text("phoneNumber"), "0812 3456");
    EXPECT_EQ(form.number("itemId"), GOLD_PACK);
    EXPECT_EQ(payments().latest()->method, "upointXlPrepay");
}

// On iOS both buttons still send their prepay requests, but the replies start no native payment
// and open no page.
TEST_F(PayRoads, TheIndonesianChooserCallsNativeChannelsOnAndroidOnly) {
    setBuild("pid_yinni", 1);
    options.platform = Platform::Ios;
    server.feature<server::OperatorService>().chargeIds = "[1,2]";
    logIn();
    calls = recordNativeCalls();
    // Gives Alipay a usable checkout path, so the empty list of opened pages at the end shows that
    // this chooser ignores it, not that it had nothing to open.
    server.web().replaceReply("aliPrepay", server::ApiReply(Json("pay/checkout?cpOrderId=1")));
    viewManager->showView(PAY_MORE_CHOOSE_YINNI, OrderInfo{Tab::GOLD, GOLD_PACK});
    player.waitFor(PAY_MORE_CHOOSE_YINNI).tap("btn_alipay").tap("btn_wechat");
    // WeChat is tapped last, so its request is the one to wait for; the extra half second leaves
    // time for its reply to be handled.
    player.waitFor([&] { return server.web().received("wxPrepay").size() == 1; }).wait(0.5);
    EXPECT_THAT(server.web().received("aliPrepay"), testing::SizeIs(1));
    EXPECT_THAT(*calls, IsEmpty());
    EXPECT_THAT(virtualDevice().openedUrls(), IsEmpty());
}

// Runs one chooser through the ways a sheet can end: cancel, back key, removal from outside and
// payment. After each, the back key must go to the right owner.
TEST_F(PayRoads, ThePaymentDeskPaysOrDeclinesWhatThePlayerChooses) {
    // As in the game, the desk stands before the game starts, so that its sheets take the back key first.
    std::optional<PaymentDesk> desk;
    // The hook constructs the desk later than the declaration, which is why it is an optional. It
    // captures desk by reference, so desk has to live until the hook has run.
    options.beforeStart = [&] { desk.emplace(server.web().url() + "pay/checkout"); };
    startWithRecord(*this);
    controller<ShopCtrl>();
    viewManager->showView(PAY_MORE_CHOOSE, OrderInfo{Tab::GOLD, GOLD_PACK});
    player.tap("btn_wechat").waitForText("WeChat Pay\n50,000 Gold · 10 yuan");
    player.tap("btnCancel").wait(1);
    EXPECT_EQ(payments().latest()->status, server::PaymentService::FAILED);

    player.tap("btn_wechat").waitFor([] { return Player::seesWidget("btnPay"); });
    player.back().wait(0.5);
    EXPECT_FALSE(player.seesWidget("btnPay")) << "the back key declines the sheet";
    EXPECT_EQ(payments().latest()->status, server::PaymentService::FAILED);
    EXPECT_FALSE(viewManager->isOpen("exitGame")) << "and opens no quit box under it";

    // A sheet that goes with a scene that the game replaces leaves the key to the game.
    player.tap("btn_wechat").waitFor([] { return Player::seesWidget("btnPay"); });
    // Removes the ancestor three levels above the pay button, taking the sheet away without its
    // cancel or pay button being used.
    Player::find<Button>("btnPay").parent()->parent()->parent()->removeFromParent();
    player.wait(0.1).back();
    EXPECT_TRUE(viewManager->isOpen("exitGame"));
    // Closed here so that the final check sees a quit box opened by the last back key and not this
    // one.
    viewManager->close("exitGame");

    player.tap("btn_wechat").tap("btnPay").waitFor(AWARD_VIEW);
    EXPECT_TRUE(player.sees("60,000 Gold"));
    player.back();
    EXPECT_TRUE(viewManager->isOpen("exitGame")) << "with no sheet the game has the key";
}

}  // namespace
}  // namespace reef::test
