/*
 * Tests the four kinds of sign-in that the activity model keeps: the wheel, the weekly sign, the
 * QB days and the redeemed runs. A test sets a record, sends a claim, supplies the reply with
 * answer() and compares the notices from heard(), whose order is part of the check. Reading
 * heard() also empties it, so each read covers the steps since the one before. Cooling days are
 * given server times a few seconds ahead and are left to open while the test waits.
 */
#include "app/protocol/misc.h"
#include "app/protocol/sign.h"
#include "app/protocol/sign_disk.h"
#include "support/activity_test.h"

namespace reef::test {
namespace {

using namespace ActivityConst;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class SignIn : public ActivityTest {
protected:
    void SetUp() override { start(); }
    // Times in the records are absolute server seconds, so they are taken from the model's server
    // time and not from the device's.
    static std::int64_t in(int seconds) { return model().serverSeconds() + seconds; }
};

TEST_F(SignIn, ADrawOfTheWheelUnlocksTheBoxOfItsDay) {
    // Two days are signed and both boxes are locked. The record alone lights nothing until the
    // activity's window is set below.
    model().setSignDiskInfo({.signDaysNum = 2, .totalInfos = {1, 1}});
    EXPECT_FALSE(model().checkSignDiskState()) << "the activity is closed";
    model().setActivityTimeInfo({{{ActivityIds::MONTH_SIGN, true}}});
    hear(ActivityModel::EVENT_SIGN_DISK_SUC, ActivityModel::EVENT_GET_SIGN_DISK_INFO,
         ActivityModel::EVENT_GET_SIGN_AWARD_SUC);

    ctrl().signDraw();
    // This draw makes it three days, which unlocks the first box and lights row 12. The success
    // event comes before the one for the changed record.
    answer(M_SignDisk.signDraw, 4);
    EXPECT_THAT(heard(),
                ElementsAre("EVENT_SIGN_DISK_SUC", "EVENT_GET_SIGN_DISK_INFO", "row 12 on", "tab on", "Activity on"));
    ctrl().getTotalSignAward(1);
    answer(M_SignDisk.getTotalSignAward);
    // In a claim the order is reversed: the record's event comes first. Row 12 goes off while the
    // tab stays lit through another row.
    EXPECT_THAT(heard(), ElementsAre("EVENT_GET_SIGN_DISK_INFO", "EVENT_GET_SIGN_AWARD_SUC", "row 12 off", "tab on",
                                     "Activity on"));
    EXPECT_THAT(model().getSignDiskInfo()->totalInfos, ElementsAre(Status::HAVE_RECEIVE, Status::NOT_RECEIVE));
}

TEST_F(SignIn, TheThirdLegacyDayUnlocksTheFirstBox) {
    // Day 3 is due and two days have been joined. Claiming it raises the count to three, which
    // turns the first entry of weekList to GET without a new record from the server.
    model().setSignInfo({.dayList = {2, 2, 1}, .weekList = {1, 1, 1}, .curIndex = 3, .weekJoinNum = 2});
    EXPECT_TRUE(model().checkSignState());
    ctrl().getSignDayAward(3);
    answer(M_Sign.getDayAward);
    EXPECT_TRUE(player.sees("x500"));
    EXPECT_THAT(model().getSignInfo()->weekList, ElementsAre(WeekSignState::GET, 1, 1));
    EXPECT_THAT(heard(), Contains("row 10 on"));

    ctrl().getSignWeekAward(1);
    answer(M_Sign.getWeekAward);
    EXPECT_THAT(heard(), Contains("row 10 off"));
}

TEST_F(SignIn, AClaimIsHonouredWhenTheRecordIsAbsentOrShort) {
    hear(ActivityModel::EVENT_SIGN_DISK_SUC, ActivityModel::EVENT_GET_SIGN_AWARD_SUC,
         ActivityModel::EVENT_GET_SIGN_DISK_INFO, ActivityModel::EVENT_GET_SIGN_INFO);
    // These are the model's handlers for claims that succeeded. They run once with no record at
    // all and once with records too short for the given numbers.
    const auto claimAll = [] {
        model().signDraw(1);
        model().getTotalSignAward(4);
        model().getSignDayAwardSuc(8);
        model().getSignWeekAwardSuc(3);
    };
    claimAll();
    auto events = heard();
    // The red dots report under names such as row, tab and Activity; just the named events matter
    // here.
    std::erase_if(events, [](const std::string& name) { return !name.starts_with("EVENT"); });
    EXPECT_THAT(events, ElementsAre("EVENT_SIGN_DISK_SUC", "EVENT_GET_SIGN_AWARD_SUC"));
    player.waitForText("Aurora, 3 hours");
    EXPECT_THAT(guns(), ElementsAre(3));

    // Two days are signed and the box list is empty. The draw then reaches day three, but the list
    // must not grow to make room for a box.
    model().setSignDiskInfo({.signDaysNum = 2});
    model().setSignInfo({.curIndex = 9, .weekJoinNum = 2});
    claimAll();
    EXPECT_THAT(model().getSignDiskInfo()->totalInfos, IsEmpty());
    EXPECT_FALSE(model().checkSignState());
}

TEST_F(SignIn, CoolingQbDaysOpenTogetherAtTheFirstOnesTime) {
    hear(ActivityModel::EVENT_QB_AWARD);
    // The first record gives its cooling day no opening time. Its own notices are read away, so
    // the wait shows whether a timer adds more.
    model().setQbSignInfo({.list = {{1, QbStatus::IS_COOL}}, .miscCode = "X"});
    heard();
    player.wait(1.5);
    EXPECT_THAT(heard(), IsEmpty()) << "a day without a time stays cooling";
    EXPECT_FALSE(model().isQbSignShow());

    // Day 1 is due in 3 seconds and day 2 in 200. When the first time is reached the countdown
    // ends for both, so day 2 does not hold it open.
    model().setQbSignInfo({.list = {{1, QbStatus::IS_COOL, in(3)}, {2, QbStatus::IS_COOL, in(200)}}});
    player.wait(1);
    EXPECT_THAT(model().getQbCountdown(), testing::AnyOf(1, 2));
    player.waitFor([] { return model().isQbCanGet(); }, 3);
    EXPECT_FALSE(model().isQbCountdown());
    EXPECT_THAT(heard(), Contains("row 10 on"));

    // Row 10 stays lit after day 1 is claimed, because day 2 opened along with it.
    ctrl().getQbAward(1);
    answer(M_Sign.getDayAward);
    EXPECT_EQ(model().getQbFinishDay(), 1);
    EXPECT_THAT(heard(), ElementsAre("EVENT_QB_AWARD", "row 10 on", "tab on", "Activity on"));
}

TEST_F(SignIn, ARedeemedRunCountsDownOneDayAtATime) {
    model().checkMiscRedPoint();
    hear(ActivityModel::EVENT_MISC_GIFT_CHANGE_STATE, ActivityModel::EVENT_MISC_TIME_CHANGE,
         ActivityModel::EVENT_GET_ONLINE_AWARD_INFO);
    // The run of type 4 has no days. In the run of type 5 day 1 is due at once and day 2 in 50
    // seconds, so two ticks pass but the state changes just once.
    model().setMiscSignInfo(
        {{{.type = 4}, {.type = 5, .award_list = {{1, QbStatus::IS_COOL, in(0)}, {2, QbStatus::IS_COOL, in(50)}}}}});
    player.wait(2.2);
    EXPECT_THAT(heard(), ElementsAre("EVENT_MISC_GIFT_CHANGE_STATE", "EVENT_MISC_TIME_CHANGE", "Activity_Misc on",
                                     "EVENT_MISC_TIME_CHANGE"));

    // The first claim names a day that the run of type 4 does not have, and the dot stays on. The
    // second takes the one open day and the dot goes off, so day 2 was still cooling.
    for (const msg::misc::SignClaim claim : {msg::misc::SignClaim{4, 1}, {5, 1}}) {
        ctrl().getMiscOnlineAward(claim);
        answer(M_Misc.getMiscOnlineAward);
    }
    EXPECT_THAT(heard(), ElementsAre("EVENT_GET_ONLINE_AWARD_INFO", "Activity_Misc on", "EVENT_GET_ONLINE_AWARD_INFO",
                                     "Activity_Misc off"));
}

}  // namespace
}  // namespace reef::test
