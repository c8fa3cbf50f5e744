#include "app/controllers/invite_ctrl.h"
#include "app/controllers/role_ctrl.h"
#include "engine/system/crypto.h"
#include "support/game_test.h"

namespace reef::test {
namespace {

class Invitation : public GameTest {
protected:
    void SetUp() override {
        startConnected();
        modelOf<RoleCtrl>().setRoleId(77);
    }
    static InviteCtrl& ctrl() { return *controller<InviteCtrl>(); }
    static InviteModel& model() { return modelOf<InviteCtrl>(); }
};

TEST_F(Invitation, TheStatusCheckCompletesOnlyWhenItHasAnAnswer) {
    struct Case {
        int code;
        bool completes;
        bool invited;
    };
    for (const auto [code, completes, invited] :
         {Case{1, false, false}, {1004, false, false}, {34, true, true}, {0, true, false}}) {
        bool completed = false;
        server.web().replaceReply("chkInviteRole", server::ApiReply::error(code));
        ctrl().chkInviteStatus([&] { completed = true; });
        player.wait(0.3);
        EXPECT_EQ(completed, completes) << code;
        EXPECT_EQ(model().getInviteStatus(), invited) << code;
        EXPECT_THAT(player.texts(), testing::IsEmpty()) << code;
    }
}

TEST_F(Invitation, AClaimIsSignedAndARefusedOneRewardsNothing) {
    int rewards = 0;
    model().addEventListener(InviteModel::EVENT_INVITE_AWARD, [&] { ++rewards; });
    model().addEventListener(InviteModel::EVENT_INVITE_GIFT, [&] { ++rewards; });
    server.web().replyTo("inviteRole").refuse(34);
    server.web().replyTo("getInviteGift").refuse(37);
    ctrl().getInviteAward("0012");
    player.waitForText(_LANG("INVTE_HAS_BE_INVITE"));
    ctrl().getInviteGift("5");
    player.waitForText(_LANG("INVITE_REVIEW"));
    EXPECT_EQ(rewards, 0);

    const auto invite = server.web().received("inviteRole").at(0);
    EXPECT_EQ(invite.text("source_roleid"), "0012");
    EXPECT_EQ(invite.text("originStr"), md5("77" + std::string(API_KEY) + "0012"));
    EXPECT_EQ(server.web().received("getInviteGift").at(0).text("originStr"), md5("5" + std::string(API_KEY) + "77"));

    server.web().replyTo("inviteRole").restore();
    server.web().replaceReply("inviteRole", Json());
    ctrl().getInviteAward("12");
    player.waitFor([&] { return rewards == 1; });
}

TEST_F(Invitation, EarningsAreReadWhetherNumbersComeAsNumbersOrTexts) {
    InviteOrders orders;
    model().addEventListener(InviteModel::EVENT_ORDER_INFO, [&](const InviteOrders& stored) { orders = stored; });
    server.web().replaceReply("getInviteOrderByRole",
                              *Json::parse(R"({"income": "9", "list": [{"id": 5, "status": "2"}]})"));
    ctrl().getOrderInfo();
    player.waitFor([&] { return orders.income == 9; });
    EXPECT_EQ(orders.list.at(0).id, "5");
    EXPECT_EQ(orders.list.at(0).status, InviteOrder::CLAIMABLE);
}

}  // namespace
}  // namespace reef::test
