/*
 * Tests the activity model and its controller without the activity window: records are set by hand
 * or pushed by the server, claims are sent, and answer() supplies the replies. Results are read
 * from the model, from the texts on screen, from guns() and from heard(). Reading heard() hands
 * over the notices gathered since the last read and starts afresh, so where a test reads it
 * decides which notices it sees. Events other than the red dots have to be named with hear()
 * beforehand.
 */
#include <limits>

#include "app/controllers/shop_ctrl.h"
#include "app/error_code.h"
#include "app/protocol/online_award.h"
#include "app/protocol/role.h"
#include "app/protocol/task.h"
#include "server/recharge_service.h"
#include "server/red_packet_service.h"
#include "server/welfare_service.h"
#include "support/activity_test.h"

namespace reef::test {
namespace {

using ActivityConst::GotType;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class ActivityState : public ActivityTest {
protected:
    void SetUp() override { start(); }
};

TEST_F(ActivityState, OnlineAwardsComeOneAtATime) {
    // The record says 600 seconds online with step 1 claimed. Step 3 stays locked although its 540
    // seconds have passed, because step 2 has not been claimed.
    model().setOnlineInfo({600, {1}});
    EXPECT_THAT(model().getOnlineInfo()->types, ElementsAre(Pair(1, GotType::GOT), Pair(2, GotType::CAN_GET),
                                                            Pair(3, GotType::CANNT_GET), testing::_, testing::_));
    EXPECT_EQ(model().getOnlineNextTime(), 0);

    ctrl().receiveOnlineAward(2, {.goodsId = 1, .amount = 400});
    // Step 3 is due at 540 seconds, so the reply's 538 leave 2. Once these have run out the last
    // notice turns the dot on again.
    answer(M_OnlineAward.receiveAward, {538, {1, 2}});
    EXPECT_TRUE(player.sees("x400"));
    EXPECT_EQ(model().getOnlineNextTime(), 2);
    player.wait(2);
    EXPECT_THAT(heard(), ElementsAre("Online on", "Online off", "Online off", "Online on"));
    EXPECT_FALSE(model().checkOnlineAllGot());

    // The online time is already the largest int, so counting one more second would overflow it.
    // With the five steps claimed, the dot may be reported as off but not as on.
    model().setOnlineInfo({std::numeric_limits<int>::max(), {1, 2, 3, 4, 5}});
    player.wait(1);
    EXPECT_TRUE(model().checkOnlineAllGot());
    EXPECT_THAT(heard(), testing::Each("Online off"));
}

TEST_F(ActivityState, ClaimingTheLastTaskUnlocksTheTotalAward) {
    // An unbound phone lights a dot of its own, which would keep the tab and Activity lit whatever
    // the tasks do.
    modelOf<RoleCtrl>().setRoleInfo({.mobileNum = "13800000000"});
    model().setDailyTasks({{{1001, GotType::GOT}, {1002, GotType::CANNT_GET}}, GotType::CANNT_GET});
    EXPECT_THAT(heard(), ElementsAre("row 9 off", "tab off", "Activity off"));

    // The change is made on the server and reaches the model without a request from the test,
    // hence the wait.
    server.feature<server::WelfareService>().setTask(role().id, {1002, GotType::CAN_GET, 2});
    player.waitFor([] { return model().checkTaskFinish(); });
    EXPECT_THAT(heard(), ElementsAre("row 9 on", "tab on", "Activity on"));

    ctrl().receiveAward(1002, {.goodsId = 1, .amount = 300});
    // This reply carries no state. Task 1001 was claimed before, so 1002 was the last one open,
    // and the model itself raises the total award from CANNT_GET to CAN_GET.
    answer(M_Task.receiveAward);
    EXPECT_TRUE(player.sees("x300"));
    EXPECT_EQ(model().getTotalState(), GotType::CAN_GET);
    EXPECT_THAT(heard(), Contains("Activity off"));

    // The text passed in here is the one shown with the award. Its gun does not turn up in guns().
    ctrl().receiveTotalAward({.gunId = 5}, "For an hour");
    answer(M_Task.receiveTotalAward);
    player.waitForText("For an hour");
    EXPECT_EQ(model().getTotalState(), GotType::GOT);
    EXPECT_THAT(guns(), IsEmpty());
}

TEST_F(ActivityState, AnUnboundPhoneLightsTheWelfareDots) {
    EXPECT_TRUE(model().checkRedPoint());
    // Discards the notices gathered so far, so that the next read holds just those that the
    // binding causes.
    heard();
    modelOf<RoleCtrl>().setBindPhone(13800000000);
    EXPECT_THAT(heard(), ElementsAre("row 5 off", "tab off", "Activity off"));
}

TEST_F(ActivityState, AnyChargeButTheSmallOneCountsAsTheFirst) {
    controller<ShopCtrl>();
    server.feature<server::RechargeService>().stateOf(role().id).smallCharge = true;
    // Pack 501 has to go first: it must leave the first charge unset, and 101 sets it. The small
    // charge is true in both rounds.
    for (const auto& [pack, counts] : {std::pair{501, false}, {101, true}}) {
        server.game().pushToAll(M_Role.handleChargeSuccess, {.shopIndex = pack});
        player.wait(0.2);
        EXPECT_EQ(model().isFirstCharge(), counts) << pack;
        EXPECT_TRUE(model().isSmallFirstCharge());
    }
}

TEST_F(ActivityState, ARollIsBookedBeforeItIsAnnounced) {
    hear(ActivityModel::EVENT_ROLL_DISK_SUCCESS);
    server.feature<server::RechargeService>().addRolls(role().id, 1);
    player.waitFor([] { return model().hasRollTimes(); });
    // Only the answers below are rolled.
    server.feature<server::RechargeService>().stateOf(role().id).roll.rollNum = 0;
    // The answers 0 and 13 leave no entry in getIds and no success event; 1 leaves one of each and
    // brings gun 10.
    for (const int prize : {0, 13, 1}) {
        ctrl().rollDisk();
        answer(M_Activity.rollDisk, prize);
    }
    // The dot goes off before the success event, so a listener of that event finds the roll
    // already booked.
    EXPECT_THAT(heard(), ElementsAre("Chongzhi on", "Chongzhi off", "EVENT_ROLL_DISK_SUCCESS"));
    EXPECT_THAT(model().getRollInfo()->getIds, ElementsAre(1));
    EXPECT_THAT(guns(), ElementsAre(10));
}

TEST_F(ActivityState, OnlyTheVeryLastJoinOfTheBowlBringsItsGun) {
    // Both rounds use up the last of leftTimes and pay 7000. The gun comes along just when
    // needCharge is 0 as well.
    for (const int needCharge : {50, 0}) {
        model().setBowlInfo({.leftTimes = 1, .leftGold = 9000, .needCharge = needCharge});
        ctrl().joinBowl();
        answer(M_TreasureBowl.join, 7000);
        player.waitForText("7,000");
        EXPECT_EQ(player.sees("Inferno"), needCharge == 0);
        EXPECT_EQ(guns().size(), needCharge == 0 ? 1U : 0U);
        EXPECT_THAT(heard(), ElementsAre("Treasure on", "Treasure off"));
        // Closes the award windows, so that the next round does not find the texts of this one.
        viewManager->closeAll();
    }
}

TEST_F(ActivityState, ScratchCardsFillTheSlotThatTheirCountReaches) {
    // Slots are counted from 1 here and from 0 in the vector. An index of 0 would wrap around and
    // make at() throw.
    const auto slot = [](std::size_t index) { return model().getCouponAwards().at(index - 1).state; };
    // Cards 0 and 13 and the award slots -1 and 13 lie outside the valid range and must be passed
    // over, as must the opening of card 13 that follows.
    model().setCouponInfo(
        {.leftTimes = 1, .cards = {{1, 4}, {2, 4}, {0, 4}, {13, 4}}, .awardStates = {{4, 2}, {-1, 1}, {13, 1}}});
    model().openCouponCardSuc(13, 4);
    // Cards 1 and 2 already show 4, so card 12 is the third of its kind. Slot 12 becomes claimable
    // with 1, slot 8 stays at 0, and slot 4 keeps the 2 from the record.
    ctrl().openCouponCard(12);
    answer(M_Coupon.openCard, 4);
    EXPECT_THAT((std::vector{slot(4), slot(8), slot(12)}), ElementsAre(2, 0, 1));

    model().getCouponAwardSuc(0);
    ctrl().getCouponAward(12);
    answer(M_Coupon.getAward);
    player.waitForText("Fortune");
    EXPECT_THAT(guns(), ElementsAre(8));
    EXPECT_THAT(heard(), ElementsAre("Coupon on", "Coupon on", "Coupon off"));
}

TEST_F(ActivityState, ClaimsWithoutARecordOrBeyondItChangeNothing) {
    hear(ActivityModel::EVENE_DAY_RECHARGE_AWARD, ActivityModel::EVENE_ROUND_RECHARGE_AWARD);
    // No record is set for any of these five calls, so each has to return without changing or
    // announcing anything.
    model().setRollData(1);
    model().joinBowlSuc(5);
    model().openCouponCardSuc(1, 1);
    model().getCouponAwardSuc(12);
    model().setRoundRechargeAward(1);
    model().setDailyRechargeInfo({.status = {2, 2}});
    // Cards are counted from 1. With two entries, 0 and 3 have no place, and 2 moves the second
    // entry from 2 to 3.
    for (const int card : {0, 3, 2}) model().setDailyRechargeAward(card);

    EXPECT_THAT(heard(), ElementsAre("EVENE_DAY_RECHARGE_AWARD"));
    EXPECT_THAT(model().getDailyRechargeInfo()->status, ElementsAre(2, 3));
    EXPECT_THAT(guns(), IsEmpty());
    EXPECT_FALSE(viewManager->isOpen(AWARD_VIEW));
}

TEST_F(ActivityState, RequestsMadeInTheBackgroundFailSilently) {
    // This code is kept from the player for the four requests below, and the records stay unset.
    server.game().replyToAll().refuse(ActivityError::diskNotOpen);
    ctrl().getRollInfo();
    ctrl().getBowlInfo();
    ctrl().getCouponInfo();
    ctrl().getMorrowGiftInfo();
    player.wait(0.5);
    EXPECT_THAT(player.texts(), IsEmpty());
    EXPECT_FALSE(model().getMorrowGiftInfo() || model().getRollInfo());

    // Silence depends on the code and not on the request: the same call refused with notOpen does
    // show its message.
    server.game().replyToAll().refuse(ActivityError::notOpen);
    ctrl().getRollInfo();
    player.waitForText(errmsg(ActivityError::notOpen));
}

TEST_F(ActivityState, TheRedPacketRainIsPassedOn) {
    hear(ActivityModel::EVENT_RED_PACKET_START, ActivityModel::EVENT_RED_PACKET_SEND,
         ActivityModel::EVENT_RED_PACKET_END);
    auto& rain = server.feature<server::RedPacketService>();
    rain.start();
    rain.drop();
    // Asking for the status during the rain announces the start a second time. After rain.end()
    // another request follows, yet the end is heard once.
    ctrl().getRedPacketStatus();
    player.wait(0.1);
    rain.end();
    ctrl().getRedPacketStatus();
    player.wait(0.1);
    EXPECT_THAT(heard(), ElementsAre("EVENT_RED_PACKET_START", "EVENT_RED_PACKET_SEND", "EVENT_RED_PACKET_START",
                                     "EVENT_RED_PACKET_END"));
}

TEST_F(ActivityState, SharingPaysOnceADayAndNotWhileItIsClosed) {
    ctrl().shareSuccess();
    player.waitForText("x2,000").waitForClosed(AWARD_VIEW);
    // The second share of the day goes through without a message or an award, so the test waits
    // and then checks that no window came up.
    ctrl().shareSuccess();
    player.wait(0.2);
    EXPECT_FALSE(viewManager->isOpen(AWARD_VIEW));

    server.web().replaceReply("getShareInfo", Json::object({{"isOpen", false}}));
    ctrl().getShareInfo(ShareType::MOMENTS);
    player.waitForText(_LANG("FUNC_NOT_OPEN"));
}

}  // namespace
}  // namespace reef::test
