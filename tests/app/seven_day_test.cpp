/*
 * Checks the seven-day calendar at two levels. The first group feeds the client's model with day
 * lists, paid totals and replies, and reads the events it raises; the second puts the days on the
 * server and works the window by taps. Both follow the two awards of a day, one for logging in and
 * one for paying, through their states until they are claimed or expire.
 */
#include "app/protocol/seven_day.h"
#include "app/controllers/seven_day_ctrl.h"
#include "app/error_code.h"
#include "app/protocol/role.h"
#include "app/utils/display_text.h"
#include "server/shop_service.h"
#include "server/welfare_service.h"
#include "support/activity_test.h"
#include "support/opening.h"

namespace reef::test {
namespace {

using Login = SevenDayModel::LoginAwardState;
using Charge = SevenDayModel::ChargeAwardState;
using testing::Contains;

class SevenDays : public ActivityTest {
protected:
    void SetUp() override { start(); }
    static SevenDayModel& calendar() { return modelOf<SevenDayCtrl>(); }

    // The number is the running total of all payments, not the latest one. The model works out
    // what was paid since its starting point.
    void pushTotalPaid(int yuan) {
        server.game().pushToAll(M_Role.handleChargeNumUpdate, yuan);
        player.wait(0.1);
    }
};

TEST_F(SevenDays, PayingExactlyTheDaysAmountEarnsItsAwardForGood) {
    // Sets the starting point before the calendar arrives. Day 2 asks for 50, so 149 - 100 = 49 is
    // not enough and 150 - 100 = 50 just is.
    pushTotalPaid(100);
    calendar().setInfo({.list = {{1, Login::GOT, Charge::TIME_OUT}, {2, Login::GOT, Charge::CAN_NOT}}});
    pushTotalPaid(149);
    EXPECT_THAT(heard(), testing::Not(Contains("Seven on")));
    pushTotalPaid(150);
    EXPECT_THAT(heard(), Contains("Seven on"));

    controller<SevenDayCtrl>()->getChargeAward(2);
    answer(M_SevenDay.getChargeAward);
    EXPECT_TRUE(player.sees("x10,000"));
    // Once claimed, the award must stay claimed, whether more is paid or the time runs out.
    pushTotalPaid(200);
    calendar().setRechargeAwardTimeOut();
    EXPECT_EQ(calendar().getDayInfo(2)->chargeAward, Charge::GOT);
    // Both listed days are finished, but they are only two of the seven, so the calendar as a
    // whole is not.
    EXPECT_FALSE(calendar().isGotAllAwards());
}

TEST_F(SevenDays, TheIconGoesWhenEveryAwardIsClaimedOrExpired) {
    std::vector<bool> hidden;
    calendar().addEventListener(SevenDayModel::EVENT_HIDE_ICON, [&](bool done) { hidden.push_back(done); });
    calendar().setRechargeAwardTimeOut();
    // Day 8 lies just past the end of the calendar and must be harmless.
    calendar().getLoginAwardSuc(8);

    // The day numbers, six times 1 and then 99, are deliberately no guide to the order: the claim
    // for day 7 below must find the seventh entry by its place.
    std::vector<SevenDayModel::Day> days(6, {1, Login::GOT, Charge::GOT});
    days.push_back({99, Login::GET, Charge::CAN_NOT});
    calendar().setInfo({.list = days});
    calendar().checkRechargeAward(1000);
    controller<SevenDayCtrl>()->getLoginAward(7);
    answer(M_SevenDay.getLoginAward);
    player.waitForText("Aurora");
    // With the last login award taken, the seventh charge award is all that is open. Its expiry
    // completes the calendar, which turns the last event to true.
    calendar().setRechargeAwardTimeOut();
    EXPECT_THAT(hidden, testing::ElementsAre(false, false, false, true));
}

class SevenDayWindow : public ActivityTest {
protected:
    static SevenDayModel& calendar() { return modelOf<SevenDayCtrl>(); }
    void SetUp() override { start(); }

    // The days go into the server's record first, as the window asks for them when it is shown.
    // The wait covers that reply.
    void open(std::vector<SevenDayModel::Day> days) {
        server.feature<server::WelfareService>().welfareOf(role().id).calendar.list = std::move(days);
        viewManager->showView(SEVEN_LOGIN);
        player.wait(0.2);
    }
    static bool canClaim(const char* button) { return Player::canTap(button); }
    // Counts requests sent, whatever the answer was, so 0 means that no tap got as far as the
    // server.
    std::size_t claims() {
        return server.game().received(M_SevenDay.getLoginAward).size() +
               server.game().received(M_SevenDay.getChargeAward).size();
    }
};

TEST_F(SevenDayWindow, ClaimingToday_sAwardsAndPayingForTheChargeOne) {
    open({{1, Login::GOT, Charge::TIME_OUT}, {2, Login::GET, Charge::CAN_NOT}});
    EXPECT_TRUE(player.seesWidget("btn2/imgRedPoint"));
    player.tap("btnGet1").waitFor(AWARD_VIEW);
    EXPECT_THAT(server.game().received(M_SevenDay.getLoginAward), testing::ElementsAre(2));
    EXPECT_TRUE(player.sees("x800"));
    // The mark goes with the login award, although the charge award of the day is still unpaid.
    EXPECT_FALSE(player.seesWidget("btn2/imgRedPoint"));
    viewManager->close(AWARD_VIEW);

    // While the amount is unpaid, the second button leads to the shop and closes the calendar.
    // That is why the window is opened again after the payment, where the same button claims.
    expectOpening(*this, SHOP_VIEW, [&] { player.tap("btnGet2"); });
    EXPECT_FALSE(viewManager->isOpen(SEVEN_LOGIN));
    server.feature<server::ShopService>().charge(role(), 102);
    player.waitFor(AWARD_VIEW);  // the shop's own pop-up of the gold bought
    viewManager->close(AWARD_VIEW);
    viewManager->showView(SEVEN_LOGIN);
    player.waitForText("50" + _LANG("SEVEN_DAY_RECHARGE_UNIT")).tap("btnGet2").waitFor(AWARD_VIEW);
    EXPECT_TRUE(player.sees("x10,000"));
    EXPECT_THAT(heard(), Contains("Seven off"));

    viewManager->close(AWARD_VIEW);
    player.tap("btnClose");
    player.waitFor([&] { return !server.web().received("accountStepLog").empty(); });
    EXPECT_THAT(server.web().received("accountStepLog").back().text("data"), testing::HasSubstr("\"val\":10"));
}

TEST_F(SevenDayWindow, ALaterDayIsShownButTheClaimsStayWithTheChosenOne) {
    open({{1, Login::GET, Charge::GET}, {2, Login::GOT, Charge::CAN_NOT}});
    player.tap("btn1").tap("btn5");
    EXPECT_EQ(player.textOf("btnGet1"), _LANG("CAN_NOT_GET"));
    EXPECT_FALSE(canClaim("btnGet1"));
    player.tap("btnGet2").waitFor(AWARD_VIEW);
    // The request names day 1, the day chosen by the first tap, and neither the later day being
    // looked at nor today's day 2.
    EXPECT_THAT(server.game().received(M_SevenDay.getChargeAward), testing::ElementsAre(1));
}

TEST_F(SevenDayWindow, WithoutADayOfItsOwnNothingCanBeClaimed) {
    // Two ways to have no day: first the server refuses the request, later it answers with a list
    // that is empty. The claim buttons must stay away in both.
    server.game().replyTo(M_SevenDay.getInfo).refuse(SevenDayError::notOpen);
    open({{1, Login::GET, Charge::GET}});
    player.waitForText(errmsg(SevenDayError::notOpen));
    for (const char* name : {"btnGet1", "btnGet2", "txtRechargeAward", "txtRechargeTitle"})
        EXPECT_FALSE(player.seesWidget(name)) << name;
    player.tap("btn1");
    EXPECT_EQ(claims(), 0U);

    server.game().replyTo(M_SevenDay.getInfo).restore();
    server.game().replaceReply(M_SevenDay.getInfo, {.leftSec = 0});
    viewManager->close(SEVEN_LOGIN);
    open({});
    EXPECT_FALSE(player.seesWidget("btnGet1"));
    player.tap("btnClose").waitForClosed(SEVEN_LOGIN);
    EXPECT_EQ(claims(), 0U);
}

TEST_F(SevenDayWindow, TodaysChargeAwardExpiresOnTheSecondTickAfterTheCountdownEnds) {
    server.game().replaceReply(M_SevenDay.getInfo, {.leftSec = 0, .list = {{1, Login::GOT, Charge::CAN_NOT}}});
    viewManager->showView(SEVEN_LOGIN);
    player.wait(0.2);
    EXPECT_EQ(player.textOf("txtLeftTime"), formatLeftTime(0));
    // The countdown already shows zero. The first tick after that leaves the award as it was, and
    // the second one lets it expire.
    player.wait(1);
    EXPECT_EQ(calendar().getDayInfo(1)->chargeAward, Charge::CAN_NOT);
    player.wait(1);
    EXPECT_EQ(calendar().getDayInfo(1)->chargeAward, Charge::TIME_OUT);
    EXPECT_EQ(player.textOf("btnGet2"), _LANG("SEVEN_DAY_TIME_OUT_LABEL"));
    EXPECT_FALSE(canClaim("btnGet2"));
}

}  // namespace
}  // namespace reef::test
