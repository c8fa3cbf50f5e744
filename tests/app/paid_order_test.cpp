#include <cctype>
#include <functional>
#include <ranges>

#include "app/controllers/role_ctrl.h"
#include "app/models/catalogues.h"
#include "app/views/view_manager.h"
#include "engine/base/format.h"
#include "engine/system/protected_store.h"
#include "server/payment_service.h"
#include "server/role_service.h"
#include "support/game_test.h"
#include "support/role_record.h"
#include "support/system_probes.h"

namespace reef::test {
namespace {

constexpr int APP_STORE_GOLD_PACK = 107;
constexpr const char* RECEIPT_PATH = "/pay/kmplios/payCallback.php";

/// Where the client is killed on the way from the App Store's answer to the server's.
struct Kill {
    const char* when;
    /// Sets the server up before the receipt goes.
    std::function<void(server::LocalServer&)> trouble;
    /// Game seconds that the client still runs after the receipt has arrived.
    double lastSeconds;
};

void PrintTo(const Kill& kill, std::ostream* out) {
    *out << kill.when;
}

class Orders : public GameTest {
protected:
    server::PaymentService& payments() { return server.feature<server::PaymentService>(); }
    int recharged() { return server.feature<server::RoleService>().profileOf(role().id).chargeNum; }
};

class PaidOrder : public Orders, public testing::WithParamInterface<Kill> {};

// The App Store has taken the money once it answers: from then on the receipt is the only proof, and whatever ends
// the client, the next login must settle the order once and once only.
TEST_P(PaidOrder, IsSettledExactlyOnceAfterTheClientIsKilledOnItsWay) {
    options.platform = Platform::Ios;
    startWithRecord(*this);
    app->cdnStatus = false;
    const auto calls = recordNativeCalls();
    const std::int64_t goldBefore = role().gold;
    viewManager->showView(SHOP_VIEW);
    player.wait(1).tap(fmt::format("item_{}/buy_btn", APP_STORE_GOLD_PACK)).waitFor([&] { return !calls->empty(); });
    const std::string order = payments().latest()->id;

    GetParam().trouble(server);
    calls->at(0).callback(true, R"({"product":"gold_1","transaction":1})");
    if (GetParam().lastSeconds > 0) player.wait(GetParam().lastSeconds);
    stop();
    server.step(1);
    server.web().replyTo(RECEIPT_PATH).restore();

    logInToLobby();
    player.wait(2);
    EXPECT_EQ(payments().find(order)->status, server::PaymentService::PAID);
    EXPECT_EQ(std::ranges::count(payments().orders() | std::views::values, server::PaymentService::PAID,
                                 &server::PaymentService::Order::status),
              1);
    const int price = recharged();
    EXPECT_GT(price, 0) << "the order was never charged";
    EXPECT_GT(role().gold, goldBefore);
    EXPECT_EQ(protectedStore().get("appStoreReceipts"), std::nullopt) << "an answered receipt is forgotten";

    // Once more, to be sure that nothing was left to settle it a second time.
    const std::int64_t goldAfter = role().gold;
    logInToLobby();
    player.wait(2);
    EXPECT_EQ(recharged(), price);
    EXPECT_EQ(role().gold, goldAfter);
    EXPECT_EQ(player.textOf("Text_gold"), countOf(role().gold));
}

// On Android the channel's server tells ours, and the client keeps nothing of the order: killed after the native
// payment starts, before or after the channel pays, the next login shows the one charge.
TEST_F(Orders, PaidThroughTheChannelIsShownOnceAfterTheClientIsKilled) {
    for (const bool paidBeforeTheKill : {false, true}) {
        SCOPED_TRACE(paidBeforeTheKill ? "paid, then killed" : "killed, then paid");
        startWithRecord(*this);
        const auto calls = recordNativeCalls();
        const int chargedBefore = recharged();
        viewManager->showView(SHOP_VIEW);
        player.wait(1).tap("item_101/buy_btn").tap("btn_wechat").waitFor([&] { return !calls->empty(); });
        const std::string order = payments().latest()->id;
        if (paidBeforeTheKill) {
            ASSERT_TRUE(payments().settle(order));
        }
        stop();
        if (!paidBeforeTheKill) {
            ASSERT_TRUE(payments().settle(order));
        }

        logInToLobby();
        player.wait(1);
        EXPECT_FALSE(payments().settle(order)) << "settled once only";
        EXPECT_GT(recharged(), chargedBefore);
        EXPECT_EQ(player.textOf("Text_gold"), countOf(role().gold));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kills, PaidOrder,
    testing::Values(Kill{"before the receipt leaves", [](server::LocalServer&) {}, 0},
                    Kill{"while the web API refuses it",
                         [](server::LocalServer& server) { server.web().replyTo(RECEIPT_PATH).failWithStatus(503); },
                         1},
                    Kill{"after the server settled, before its answer",
                         [](server::LocalServer& server) { server.web().replyTo(RECEIPT_PATH).delay(60).once(); }, 1},
                    Kill{"as the answer is cut off",
                         [](server::LocalServer& server) { server.web().replyTo(RECEIPT_PATH).cut(2).once(); }, 1},
                    Kill{"as the connection drops",
                         [](server::LocalServer& server) { server.web().replyTo(RECEIPT_PATH).hangUp().once(); }, 1},
                    Kill{"just after the answer", [](server::LocalServer&) {}, 1}),
    [](const testing::TestParamInfo<Kill>& info) {
        std::string name;
        for (const char* c = info.param.when; *c != 0; ++c) {
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        }
        return name;
    });

}  // namespace
}  // namespace reef::test
