/*
 * Checks the invitation feature on two levels, with the web server's replies scripted by each
 * test. The first fixture drives the controller directly and watches the model's events, its
 * stored status and the requests sent. The second opens the window, always after a status check,
 * because the answer decides how many tabs it has. Both compare what the player sees with what the
 * server received.
 */
#include "app/controllers/invite_ctrl.h"
#include "app/controllers/role_ctrl.h"
#include "app/views/view_manager.h"
#include "engine/system/crypto.h"
#include "engine/system/virtual_device.h"
#include "server/invite_service.h"
#include "support/game_test.h"

namespace reef::test {
namespace {

class Invitation : public GameTest {
protected:
    // A fixed role id lets the tests compute the expected signatures.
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
    // Codes 1 and 1004 never run the callback, 34 completes and marks the player as invited, and 0
    // completes and clears the mark. The order matters: 0 follows 34, so the last case also shows
    // that the earlier mark does not stick.
    for (const auto [code, completes, invited] :
         {Case{1, false, false}, {1004, false, false}, {34, true, true}, {0, true, false}}) {
        bool completed = false;
        server.web().replaceReply("chkInviteRole", server::ApiReply::error(code));
        ctrl().chkInviteStatus([&] { completed = true; });
        // A fixed wait, because in two of the cases there is no completion to wait for.
        player.wait(0.3);
        EXPECT_EQ(completed, completes) << code;
        EXPECT_EQ(model().getInviteStatus(), invited) << code;
        EXPECT_THAT(player.texts(), testing::IsEmpty()) << code;
    }
}

TEST_F(Invitation, AClaimIsSignedAndARefusedOneRewardsNothing) {
    int rewards = 0;
    // Both reward events feed one counter, so a refused claim of either kind would show.
    model().addEventListener(InviteModel::EVENT_INVITE_AWARD, [&] { ++rewards; });
    model().addEventListener(InviteModel::EVENT_INVITE_GIFT, [&] { ++rewards; });
    server.web().replyTo("inviteRole").refuse(34);
    server.web().replyTo("getInviteGift").refuse(37);
    ctrl().getInviteAward("0012");
    // Waiting for the refusal's text proves that the reply was handled before the counter is read.
    player.waitForText(_LANG("INVTE_HAS_BE_INVITE"));
    ctrl().getInviteGift("5");
    player.waitForText(_LANG("INVITE_REVIEW"));
    EXPECT_EQ(rewards, 0);

    const auto invite = server.web().received("inviteRole").at(0);
    // The id travels as text: as a number, 0012 would lose its leading zeros, and the signature
    // would not match.
    EXPECT_EQ(invite.text("source_roleid"), "0012");
    // The parts are joined in a different order for each request: own id, key and inviter here,
    // but order, key and own id for the gift.
    EXPECT_EQ(invite.text("originStr"), md5("77" + std::string(API_KEY) + "0012"));
    EXPECT_EQ(server.web().received("getInviteGift").at(0).text("originStr"), md5("5" + std::string(API_KEY) + "77"));

    server.web().replyTo("inviteRole").restore();
    // An empty reply without an error counts as success, so the same claim now rewards once.
    server.web().replaceReply("inviteRole", Json());
    ctrl().getInviteAward("12");
    player.waitFor([&] { return rewards == 1; });
}

TEST_F(Invitation, EarningsAreReadWhetherNumbersComeAsNumbersOrTexts) {
    InviteOrders orders;
    model().addEventListener(InviteModel::EVENT_ORDER_INFO, [&](const InviteOrders& stored) { orders = stored; });
    // The types are mixed on purpose: income and status come as texts and the id as a number. They
    // must arrive as the number 9, the text 5 and the claimable status.
    server.web().replaceReply("getInviteOrderByRole",
                              *Json::parse(R"({"income": "9", "list": [{"id": 5, "status": "2"}]})"));
    ctrl().getOrderInfo();
    player.waitFor([&] { return orders.income == 9; });
    EXPECT_EQ(orders.list.at(0).id, "5");
    EXPECT_EQ(orders.list.at(0).status, InviteOrder::CLAIMABLE);
}

class InvitationWindow : public GameTest {
protected:
    void SetUp() override {
        startConnected();
        // Uses the id of the server's own role, so that rewards reach an account whose gold can be
        // checked.
        modelOf<RoleCtrl>().setRoleId(role().id);
    }

    void open() {
        controller<InviteCtrl>()->chkInviteStatus([] { viewManager->showView(INVITE_VIEW); });
        player.waitFor(INVITE_VIEW);
    }
    // Counts tab_1, tab_2 and so on up to the first one missing.
    static std::size_t tabs() {
        std::size_t count = 0;
        while (Player::seesWidget("tab_" + std::to_string(count + 1))) ++count;
        return count;
    }
};

TEST_F(InvitationWindow, TheInvitationTextIsFilledSafelyAndAskedForOnce) {
    // The text has more placeholders than values. The first two take the role id and the address,
    // the surplus %s and %d vanish, and the lone percent sign stays, which leaves 100% followed by
    // two spaces.
    server.web().replaceReply("getInviteInfo",
                              Json::object({{"content", "ID %s: %s, 100% %s %d"}, {"url", "http://reef.example/i"}}));
    open();
    EXPECT_EQ(tabs(), 3U);
    player.tap("copy_btn").waitFor(INVITE_COPY_TIPS_VIEW);
    const std::string expected = "ID " + std::to_string(role().id) + ": http://reef.example/i, 100%  ";
    EXPECT_EQ(virtualDevice().clipboard(), expected);
    player.tap("confirm_btn").waitForClosed(INVITE_COPY_TIPS_VIEW);
    // Without this the second check could pass on what the first tap had copied.
    virtualDevice().setClipboard("");
    player.tap("copy_btn").waitFor(INVITE_COPY_TIPS_VIEW);
    EXPECT_EQ(virtualDevice().clipboard(), expected);
    EXPECT_EQ(server.web().received("getInviteInfo").size(), 1U);
}

TEST_F(InvitationWindow, EmptyListsSayThatNothingIsThereYet) {
    server.web().replaceReply("getInviteRanking", Json::array());
    server.web().replaceReply("getInviteOrderByRole", *Json::parse(R"({"income": 0, "list": []})"));
    open();
    // The request is seen before its reply is shown, hence the short extra wait.
    player.waitFor([&] { return !server.web().received("getInviteOrderByRole").empty(); }).wait(0.2);
    EXPECT_TRUE(player.sees(_LANG("INVITE_NO_EARNINGS")));
    player.tap("tab_3/tab_btn");
    EXPECT_TRUE(player.sees(_LANG("INVITE_NO_RANKING")));
    // The server ranks only those who have earned: asking for one's earnings puts nobody on it.
    server.web().replyTo("getInviteRanking").restore();
    server.web().replyTo("getInviteOrderByRole").restore();
    controller<InviteCtrl>()->getOrderInfo();
    player.wait(0.3);
    controller<InviteCtrl>()->getRankInfo();
    // The window's opening made the first request and the call above the second.
    player.waitFor([&] { return server.web().received("getInviteRanking").size() == 2; }).wait(0.3);
    EXPECT_TRUE(player.sees(_LANG("INVITE_NO_RANKING")));

    server.web().replaceReply("getInviteRanking", *Json::parse(R"([{"nickname": "Pearl", "treasure_sum": 3}])"));
    controller<InviteCtrl>()->getRankInfo();
    player.waitForText("Pearl");
    EXPECT_FALSE(player.sees(_LANG("INVITE_NO_RANKING")));
}

TEST_F(InvitationWindow, EachClaimShowsTheCardsOfItsOwnRow) {
    // The status comes once as a number and once as a text, and both rows must be claimable.
    server.web().replaceReply("getInviteOrderByRole", *Json::parse(R"({"income": 15, "list": [
        {"id": 1, "treasure_num": 5, "status": 2}, {"id": 2, "treasure_num": 10, "status": "2"},
        {"id": 3, "treasure_num": 40, "status": 4}]})"));
    server.web().replaceReply("getInviteGift", Json::object());
    open();
    // The delay holds back only the first claim, so the replies arrive in reverse order. The
    // window for 10 therefore opens first and the one for 5 after it; a claim that remembered only
    // the last row tapped would show the wrong cards.
    server.web().replyTo("getInviteGift").delay(1);
    player.tap("order_1/get_btn");
    server.web().replyTo("getInviteGift").delay(0);
    player.tap("order_2/get_btn");
    EXPECT_FALSE(Player::canTap("order_3/get_btn"));
    player.waitFor(AWARD_VIEW);
    EXPECT_TRUE(player.sees("x10"));
    viewManager->close(AWARD_VIEW);
    player.waitFor(AWARD_VIEW);
    EXPECT_TRUE(player.sees("x5"));
    // One request from opening the window and one after each of the two claims.
    player.waitFor([&] { return server.web().received("getInviteOrderByRole").size() == 3; });
}

TEST_F(InvitationWindow, NamingAnInviterPaysOnceAndAnInvitedPlayerHasTwoTabs) {
    const server::Role& inviter = server.roles().create({.account = "inviter", .nickname = "Pearl"});
    open();
    player.tap("tab_2/tab_btn");
    // Only the first attempt is refused. The id stays in the box, so the second tap sends it again
    // without typing.
    server.web().replyTo("inviteRole").refuse(34).once();
    player.type("inviter_box", "  " + std::to_string(inviter.id) + " ").tap("get_btn");
    player.waitForText(_LANG("INVTE_HAS_BE_INVITE"));
    EXPECT_FALSE(viewManager->isOpen(AWARDS_VIEW));

    const std::int64_t gold = role().gold;
    player.tap("get_btn").waitFor(AWARDS_VIEW);
    // The spaces typed around the id are trimmed before it is sent.
    EXPECT_EQ(server.web().received("inviteRole").back().text("source_roleid"), std::to_string(inviter.id));
    EXPECT_EQ(role().gold, gold + 2000);
    EXPECT_FALSE(Player::canTap("get_btn"));

    // Reopening repeats the status check, which now finds the player invited and drops a tab.
    viewManager->close(AWARDS_VIEW);
    viewManager->close(INVITE_VIEW);
    player.wait(0.2);
    open();
    EXPECT_EQ(tabs(), 2U);
}

}  // namespace
}  // namespace reef::test
