/*
 * Tests the payment window for an order that already exists on the server and is handed over in
 * the window's parameters. Android buttons lead to native calls, while iOS buttons open a web page
 * and then a confirmation view that asks the server for the order's status. The tests compare what
 * was sent with the order and the price, and check that the signing keys stay out of the log.
 */
#include "app/controllers/shop_ctrl.h"
#include "app/models/shop/pay_params.h"
#include "engine/system/crypto.h"
#include "engine/system/url.h"
#include "engine/system/virtual_device.h"
#include "server/payment_service.h"
#include "support/game_test.h"
#include "support/role_record.h"
#include "support/system_probes.h"

namespace reef::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Each start opens a new order for product 103 and shows the window with it, so order names the
// latest run's order only.
class PayWindow : public GameTest {
protected:
    void start(Platform platform) {
        options.platform = platform;
        startWithRecord(*this);
        controller<ShopCtrl>();
        calls = recordNativeCalls();
        // The window opens no order itself: its id travels in the extension field and must come
        // back in each channel's request.
        order = server.feature<server::PaymentService>().open(role().id, 103, "aliPrepay");
        viewManager->showView(
            PAY_VIEW_SHOUQ,
            PayParams{.productId = 103, .productName = "500,000 Gold", .price = 10000, .extension = order});
        player.wait(0.5);
    }

    server::PaymentService& payments() { return server.feature<server::PaymentService>(); }

    std::string order;
    std::shared_ptr<std::vector<NativeCall>> calls;
};

TEST_F(PayWindow, OnAndroidTheChannelsGetTheOrder) {
    start(Platform::Android);
    // Prices are in hundredths of a yuan: 10000 is shown as 100 yuan, while the channels below
    // receive the plain 10000.
    EXPECT_TRUE(player.sees("Item: 500,000 Gold") && player.sees("Amount: 100 yuan"));
    player.tap("btn_alipay").tap("btn_qq");
    ASSERT_EQ(calls->size(), 2U);
    EXPECT_EQ(calls->at(0).method, "aliPay");
    EXPECT_THAT(calls->at(1).arguments, ElementsAre(order, "500,000 Gold", "500,000 Gold", "1.0.1", "10000"));
    EXPECT_EQ(calls->at(1).method, "qqPay");
    EXPECT_TRUE(viewManager->isOpen(PAY_VIEW_SHOUQ));
}

// Statuses 2 and 4 count as paid, 1 and 3 as failed. Each pair gets a fresh login and order.
TEST_F(PayWindow, OnIosTheGatewayPageOpensAndTheOrdersStatusIsAsked) {
    const std::pair<int, const char*> answers[] = {
        {2, "PAY_SUCCESS"}, {4, "PAY_SUCCESS"}, {1, "PAY_FAIL"}, {3, "PAY_FAIL"}};
    for (const auto& [status, tip] : answers) {
        start(Platform::Ios);
        player.tap("btn_wechat").waitFor(PAY_CONFIRM_VIEW);
        EXPECT_FALSE(viewManager->isOpen(PAY_VIEW_SHOUQ));
        const std::string page = virtualDevice().openedUrls().back();
        ASSERT_THAT(page, testing::StartsWith(server.web().url() + "sp/theThirdPayWapEntrance.e?"));
        const auto fields = decodeForm(Url::parse(page)->query.value());
        // Looks a decoded form field up by name. It is meant for names the page carries, since the
        // result is read at once.
        const auto field = [&](std::string_view name) {
            return std::ranges::find(fields, name, &std::pair<std::string, std::string>::first)->second;
        };
        EXPECT_EQ(field("cpparam"), order);
        EXPECT_EQ(field("money"), "10000");
        EXPECT_EQ(field("paymode"), "1");
        // The signature covers these five values joined in exactly this order without separators,
        // followed by the key. Changing the order changes the digest.
        EXPECT_EQ(field("sign"), md5(field("partnerId") + field("appId") + field("currency") + field("money") +
                                     field("times") + WAP_PAY_KEY));

        // The status is set before the tap, because the tap makes the client ask for it. The shown
        // tip then follows the server's answer and not the button's name.
        payments().setStatus(order, status);
        player.tap("btn_succeed").waitForClosed(PAY_CONFIRM_VIEW).wait(0.3);
        EXPECT_EQ(server.web().received("getOrderStatus").back().text("cpOrderId"), order);
        EXPECT_TRUE(player.sees(_LANG(tip))) << status;
    }
    EXPECT_THAT(log(), Not(Contains(HasSubstr(WAP_PAY_KEY))));
}

// This wallet posts JSON with the order id to its own endpoint and opens the page from the reply,
// bypassing the gateway used by the WeChat button.
TEST_F(PayWindow, TheQqWalletOnIosPaysOnItsOwnPage) {
    start(Platform::Ios);
    player.tap("btn_qq").waitFor(PAY_CONFIRM_VIEW);
    const auto posted = server.web().received("/Mirapay/api/qqPay.do");
    ASSERT_EQ(posted.size(), 1U);
    EXPECT_EQ(posted[0].header("content-type"), "application/json");
    EXPECT_EQ(Json::parse(posted[0].body).value()["orderid"].asString(), order);
    EXPECT_EQ(virtualDevice().openedUrls().back(), server.web().url() + "pay/checkout?cpOrderId=" + order);
    EXPECT_THAT(server.web().received("/sp/theThirdPayWapEntrance.e"), IsEmpty());

    // A reply without a page opens nothing and asks for no confirmation.
    viewManager->close(PAY_CONFIRM_VIEW);
    // The reply now holds a code but no page. The view closed above would otherwise still be open
    // and spoil the last check.
    server.web().replyTo("/Mirapay/api/qqPay.do").replaceBytes(R"({"code":1})");
    viewManager->showView(PAY_VIEW_SHOUQ, PayParams{.price = 100, .extension = order});
    player.wait(0.5).tap("btn_qq").wait(1);
    // The one page is from the first payment, so the second opened none.
    EXPECT_EQ(virtualDevice().openedUrls().size(), 1U);
    EXPECT_FALSE(viewManager->isOpen(PAY_CONFIRM_VIEW));
    EXPECT_THAT(log(), Not(Contains(HasSubstr(QQ_PAY_KEY))));
}

}  // namespace
}  // namespace reef::test
