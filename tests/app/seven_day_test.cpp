#include "app/protocol/seven_day.h"
#include "app/controllers/seven_day_ctrl.h"
#include "app/protocol/role.h"
#include "support/activity_test.h"

namespace reef::test {
namespace {

using Login = SevenDayModel::LoginAwardState;
using Charge = SevenDayModel::ChargeAwardState;
using testing::Contains;

class SevenDays : public ActivityTest {
protected:
    void SetUp() override { start(); }
    static SevenDayModel& calendar() { return modelOf<SevenDayCtrl>(); }

    void pushTotalPaid(int yuan) {
        server.game().pushToAll(M_Role.handleChargeNumUpdate, yuan);
        player.wait(0.1);
    }
};

TEST_F(SevenDays, PayingExactlyTheDaysAmountEarnsItsAwardForGood) {
    pushTotalPaid(100);
    calendar().setInfo({.list = {{1, Login::GOT, Charge::TIME_OUT}, {2, Login::GOT, Charge::CAN_NOT}}});
    pushTotalPaid(149);
    EXPECT_THAT(heard(), testing::Not(Contains("Seven on")));
    pushTotalPaid(150);
    EXPECT_THAT(heard(), Contains("Seven on"));

    controller<SevenDayCtrl>()->getChargeAward(2);
    answer(M_SevenDay.getChargeAward);
    EXPECT_TRUE(player.sees("x10000"));
    pushTotalPaid(200);
    calendar().setRechargeAwardTimeOut();
    EXPECT_EQ(calendar().getDayInfo(2)->chargeAward, Charge::GOT);
    EXPECT_FALSE(calendar().isGotAllAwards());
}

TEST_F(SevenDays, TheIconGoesWhenEveryAwardIsClaimedOrExpired) {
    std::vector<bool> hidden;
    calendar().addEventListener(SevenDayModel::EVENT_HIDE_ICON, [&](bool done) { hidden.push_back(done); });
    calendar().setRechargeAwardTimeOut();
    calendar().getLoginAwardSuc(8);

    std::vector<SevenDayModel::Day> days(6, {1, Login::GOT, Charge::GOT});
    days.push_back({99, Login::GET, Charge::CAN_NOT});
    calendar().setInfo({.list = days});
    calendar().checkRechargeAward(1000);
    controller<SevenDayCtrl>()->getLoginAward(7);
    answer(M_SevenDay.getLoginAward);
    player.waitForText("Aurora");
    calendar().setRechargeAwardTimeOut();
    EXPECT_THAT(hidden, testing::ElementsAre(false, false, false, true));
}

}  // namespace
}  // namespace reef::test
