/*
 * Tests what depends on time and tables: which activities are open, what a new day fetches again,
 * how dates and countdowns are worded, and whether the config rows load as expected. Two clocks
 * are involved. Activity windows and recharge cycles follow the server time held by LoginCtrl,
 * while the boss hours follow the device's clock, so the tests move one of them to show which is
 * used. Much of the data is set straight into the model; the start-up and new-day tests look at
 * the requests that the server received.
 */
#include <limits>

#include "app/controllers/game/start_up_batch.h"
#include "app/controllers/login_ctrl.h"
#include "app/controllers/seven_day_ctrl.h"
#include "app/error_code.h"
#include "app/models/activity/activity_tables.h"
#include "app/models/back_gift/return_award_row.h"
#include "app/models/invite/invite_records.h"
#include "app/utils/table.h"
#include "server/activity_service.h"
#include "support/activity_test.h"

namespace reef::test {
namespace {

using namespace ActivityConst::ActivityIds;
using testing::ElementsAre;

class ActivityWindow : public ActivityTest {};

TEST_F(ActivityWindow, TheStartUpBatchFillsEveryActivityWithoutARefusal) {
    startConnected();
    sendStartUpBatch(role().id);
    // The seven-day record is filled by an answer to the batch, so seeing day 1 shows that replies
    // have come in.
    player.waitFor([] { return modelOf<SevenDayCtrl>().getCurDay() == 1; });

    std::vector<std::string> sent = server.game().receivedNames();
    // Cuts off what was sent before the batch. If its first request were not found, the whole list
    // would be erased and the comparison below would fail.
    sent.erase(sent.begin(), std::ranges::find(sent, "activity.getActivityTime"));
    // Keeps the first twelve names, so requests that come later do not matter. Order and repeats
    // do count: sign.getInfo is expected twice.
    sent.resize(12);
    EXPECT_THAT(sent, ElementsAre("activity.getActivityTime", "role.getFirstChargeInfo", "role.getSmallChargeInfo",
                                  "online_award.getInfo", "task.getTaskList", "activity.getRollInfo", "sign.getInfo",
                                  "sign_disk.getInfo", "treasure_bowl.getInfo", "coupon.getInfo", "sign.getInfo",
                                  "misc.getMiscOnlineInfo"));
    EXPECT_TRUE(model().isOpen(BOWL) && model().isOpen(INVITE));
    EXPECT_FALSE(model().isSmallFirstCharge() || model().isFirstCharge()) << "a new role has made neither";
    EXPECT_TRUE(model().getRollInfo() && model().getCouponInfo() && model().getOnlineInfo());
    EXPECT_TRUE(model().checkSignDiskState() && model().isQbSignShow());
    EXPECT_FALSE(player.sees(errmsg(SystemError::notImplement)));
}

TEST_F(ActivityWindow, OpensAndClosesByTheServersClock) {
    startConnected();
    // The server's time is put a day behind the device's, so a check against the wrong clock would
    // give other results.
    const std::int64_t now = deviceClock().seconds() - DAY;
    modelOf<LoginCtrl>().setServerTime(now);
    EXPECT_FALSE(model().isOpen(BOWL));

    // A row holds id, switch, begin and end. FRUIT shows that an end of 0 sets no limit. The
    // second BOWL row would be open at once, but the first one counts.
    model().setActivityTimeInfo(
        {{{BOWL, true, now + 2, now + 4}, {BOWL, true}, {HUNT, false}, {FRUIT, true, now, 0}, {COUPON, true, 0, now}}});
    EXPECT_FALSE(model().isOpen(BOWL)) << "the first row of an id decides";
    EXPECT_FALSE(model().isOpen(HUNT)) << "switched off";
    EXPECT_TRUE(model().isOpen(FRUIT)) << "the start is inclusive";
    EXPECT_FALSE(model().isOpen(COUPON)) << "the end is exclusive";
    // BOWL is open from 2 to 4 seconds after now. At about 3.1 seconds it is open, and 2 seconds
    // later, at 5.1, it is closed again.
    player.wait(3.1);
    EXPECT_TRUE(model().isOpen(BOWL));
    player.wait(2);
    EXPECT_FALSE(model().isOpen(BOWL));

    server.feature<server::ActivityService>().setWindow({WECHAT, true});
    // HUNT is changed after WECHAT, so once HUNT has opened the earlier change has had its turn
    // too. HUNT had a row to update; WECHAT had none, and none is added.
    server.feature<server::ActivityService>().setWindow({HUNT, true});
    player.waitFor([] { return model().isOpen(HUNT); });
    EXPECT_EQ(model().getTimeInfoById(WECHAT), nullptr);
}

TEST_F(ActivityWindow, ANewDayRefreshesTheDailyFeaturesOnce) {
    start();
    controller<SevenDayCtrl>()->getInfo();
    player.wait(2);
    server.game().forgetReceived();
    // The clock starts at noon, so twelve hours lead past midnight. The earlier requests were
    // forgotten, and the exact list below allows one request per feature.
    skipTime(12 * HOUR);
    player.wait(3);
    std::vector<std::string> sent = server.game().receivedNames();
    std::erase(sent, "auth.heartbeat");
    EXPECT_THAT(sent, ElementsAre("online_award.getInfo", "task.getTaskList", "sign.getInfo", "sign_disk.getInfo",
                                  "seven_day.getInfo"));
    EXPECT_EQ(modelOf<SevenDayCtrl>().getCurDay(), 2);

    // Holding the controller keeps its model readable after reset(). The online time must then
    // stand still, which shows that its second counter has stopped.
    const auto dropped = controller<ActivityCtrl>();
    const int seconds = model().getOnlineInfo()->onlineTimeLen;
    dropped->reset();
    player.wait(2);
    EXPECT_EQ(dropped->getModel().getOnlineInfo()->onlineTimeLen, seconds);
}

TEST_F(ActivityWindow, WordsDatesAndCountdowns) {
    start();
    // Fractions are cut off, parts that are zero are left out except the seconds, and negative
    // times count as 0. 86461 is 86400 + 60 + 1, hence a day, a minute and a second without hours.
    for (const auto& [seconds, text] : {std::pair{59.9, "59s"}, {3600, "1h 0s"}, {86461, "1d 1m 1s"}, {-5, "0s"}})
        EXPECT_EQ(model().formatCNLeftTime(seconds), text);
    EXPECT_EQ(model().formatYNTime(START_TIME, START_TIME + 30 * DAY), "2025-06-11/2025-07-11");

    constexpr auto FOREVER = std::numeric_limits<std::int64_t>::max();
    // Row 1 has real times, row 2 none, row 3 ended long ago without a begin, and row 4 uses the
    // extremes, where end minus begin would overflow 64 bits.
    model().setActivityTimeInfo(
        {{{1, true, START_TIME, START_TIME + DAY + 30}, {2, true}, {3, true, 0, 100}, {4, true, -FOREVER, FOREVER}}});
    // Just one placeholder is filled per call: when the date is there, {leftTime} stays as
    // written.
    EXPECT_EQ(model().replaceContentTime("{date} {leftTime}", 1), "2025-06-11 to 2025-06-12 {leftTime}");
    // The end lies a day and 30 seconds after START_TIME. One second may already have passed, so
    // 29 is accepted as well.
    EXPECT_THAT(model().replaceContentTime("{leftTime}", 1), testing::MatchesRegex("1d (29|30)s"));
    EXPECT_EQ(model().replaceContentTime("[{leftTime}]", 2), "[]");
    EXPECT_EQ(model().replaceContentTime("[{leftTime}]", 3), "[0s]");
    EXPECT_EQ(model().replaceContentTime("[{date}]", 3), "[]");
    EXPECT_EQ(model().replaceContentTime("[{date}]", 99), "[]");
    EXPECT_THAT(model().replaceContentTime("{leftTime}", 4), testing::HasSubstr("d "));
}

TEST_F(ActivityWindow, TheBossHoursFollowTheDevicesClockUnlessPrizesAreOff) {
    start();
    // 3659 seconds after noon is 13:00:59 and still counts, 3660 does not, so the closing minute
    // is included in full. The last pair shows a second run at 21:00.
    for (const auto& [sinceNoon, running] :
         {std::pair{-1, false}, {0, true}, {3659, true}, {3660, false}, {9 * 3600, true}}) {
        deviceClock().set(static_cast<double>(START_TIME + sinceNoon));
        EXPECT_EQ(model().checkBossActivity(), running) << sinceNoon;
    }
    modelOf<LoginCtrl>().setPlayerStatus(PlayerStatus::fromJson(Json::object({{"prize", true}})));
    // The clock still stands at 21:00 from the loop's last round, when the boss would be running,
    // so it is the status that makes this false. A fresh model is asked instead of the shared one.
    EXPECT_FALSE(ActivityModel().checkBossActivity());
}

TEST_F(ActivityWindow, ARechargeCycleRepeatsEveryFortnight) {
    start();
    constexpr std::int64_t FIRST = 1462723200;
    // Cycles last 14 days: day 15 belongs to the one begun on day 14. Day -1 must round down to
    // -14, where plain integer division would give 0.
    for (const auto& [day, beginDay] : {std::pair{3, 0}, {10, 0}, {15, 14}, {-1, -14}}) {
        modelOf<LoginCtrl>().setServerTime(FIRST + day * DAY);
        EXPECT_EQ(model().getRechargeTime(1).beginTime, FIRST + beginDay * DAY) << day;
        EXPECT_EQ(model().getRechargeTime(2).endTime, FIRST + (beginDay + 7) * DAY) << day;
    }
}

// A text key that is missing would be warned about, which fails the test.
TEST_F(ActivityWindow, TheTablesLoadWithTheirTexts) {
    start();
    // The table key and the id are different things in this row, so one cannot stand in for the
    // other in a lookup.
    EXPECT_EQ(_CONFIG<ActivityRow>().at(26).id, 29);
    EXPECT_EQ(model().getBindPhoneAward().amount, 5000);
    EXPECT_EQ(_CONFIG<OnlineAwardRow>().at(5).title, "15 min");
    EXPECT_EQ(_CONFIG<SignDiskRow>().at(1).name, "400 Gold");
    EXPECT_EQ(_CONFIG<InviteRow>().at(1).content.at(1).name, "Aurora, 2 hours");
    // The space between number and unit is a non-breaking one, so a plain space here would not
    // match.
    EXPECT_EQ(_CONFIG<ReturnAwardRow>().at(7).award.at(1).name, "Frost Gun, 5\u00a0days");

    EXPECT_EQ(_CONFIG<DailyTaskRow>().size(), 24U);
    EXPECT_EQ(_CONFIG<DailyTaskRow>().at(1029).go.switchName, "fund");
    EXPECT_EQ(_CONFIG<DailyTaskRow>().find(1022), nullptr) << "the ids jump from 1021 to 1027";
    EXPECT_EQ(_CONFIG<QbSignRow>().at(7).currencyFor(3), 101);
    EXPECT_EQ(_CONFIG<QbSignRow>().at(7).currencyFor(4), 0);
    EXPECT_EQ(_CONFIG<DailySignConfigRow>().at(2).activityId, 0);
}

}  // namespace
}  // namespace reef::test
