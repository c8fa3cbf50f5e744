/*
 * Plays the welfare pages through against the simulated server: tasks, online awards, the wheel,
 * the QB days, redeemed runs, the weekly sign and the next-day gift. A test edits the server's
 * record of the role, has the client fetch it, then taps and compares widgets, the role's gold and
 * the requests received. Edits made through today() are not on screen until a request or a push
 * brings them over, whereas calls on the model itself show at once. Waits are tuned to the timing
 * of award windows, spins and countdowns, so changing one of those durations means changing waits
 * here too.
 */
#include "app/controllers/catch_fish_ctrl.h"
#include "app/controllers/fund_ctrl.h"
#include "app/controllers/game_ctrl.h"
#include "app/controllers/login_ctrl.h"
#include "app/error_code.h"
#include "app/models/activity/activity_tables.h"
#include "app/models/catalogues.h"
#include "app/models/fund/fund_records.h"
#include "app/protocol/misc.h"
#include "app/protocol/morrow_gift.h"
#include "app/protocol/online_award.h"
#include "app/protocol/sign.h"
#include "app/protocol/sign_disk.h"
#include "app/protocol/task.h"
#include "app/utils/display_text.h"
#include "app/utils/table.h"
#include "app/views/activity/activity_page.h"
#include "app/views/activity/activity_view_params.h"
#include "app/views/activity/second_reward_params.h"
#include "app/views/view_registry.h"
#include "engine/base/format.h"
#include "engine/text/text_layout.h"
#include "engine/ui/image_view.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "server/activity_service.h"
#include "server/delivery_addresses.h"
#include "server/welfare_service.h"
#include "support/activity_test.h"
#include "support/battle.h"
#include "support/opening.h"

namespace reef::test {
namespace {

using namespace ActivityConst;
using testing::Contains;
using testing::SizeIs;

class WelfarePages : public ActivityTest {
protected:
    void SetUp() override {
        start();
        ctrl().getActivityTime();
    }

    // Fetches the windows afresh and lets the answer arrive before the centre opens, so that its
    // tabs are built from the server's present state.
    void openCentreAt(int activityId) {
        ctrl().getActivityTime();
        player.wait(0.2);
        viewManager->showView(ACTIVITY_VIEW, ActivityViewParams{.activityId = activityId});
        player.wait(0.3);
    }

    static bool shown(const std::string& path) { return Player::seesWidget(path); }
    // Award windows go away by themselves. The wait outlasts them, so that the next tap reaches
    // the page beneath.
    void closeAwards() { player.wait(3.6); }

    server::WelfareService& welfare() { return server.feature<server::WelfareService>(); }
    // Gives a reference into the server's own record, not a copy. Writing to it changes the next
    // reply and tells the client nothing.
    server::Welfare& today() { return welfare().welfareOf(role().id); }
};

TEST_F(WelfarePages, TasksAreClaimedThenTheBoxAndANewDayBringsANewList) {
    ctrl().getTaskList();
    openCentreAt(ActivityIds::DAY_TASK);
    // Clears the notices that opening the centre caused, so that the one for task 1002 can be told
    // from them.
    heard();
    welfare().setTask(role().id, {1002, GotType::CAN_GET, 2});
    player.wait(0.2);
    EXPECT_THAT(heard(), Contains("Activity on"));
    EXPECT_TRUE(shown("tab_9/redPoint_img"));
    EXPECT_TRUE(shown("task_1002/btnGet"));

    // The ids come from the very list that setTask updates, so the loop relies on entries being
    // changed in place and none being added.
    for (const auto& task : today().tasks.tasks) welfare().setTask(role().id, {task.taskId, GotType::CAN_GET, 1});
    player.wait(0.2);
    // Claims go one at a time: each waits for its award window and then for that window to go, or
    // the next button would be covered.
    for (const auto& task : today().tasks.tasks) {
        player.tap("task_" + std::to_string(task.taskId) + "/btnGet").waitFor(AWARD_VIEW);
        closeAwards();
    }
    EXPECT_EQ(player.textOf("ACTIVITY_VIEW/txtProgress"), "6/6");
    EXPECT_TRUE(shown("ACTIVITY_VIEW/imgLight"));
    player.tap("imgBox").waitFor(AWARD_GUN_VIEW);
    EXPECT_EQ(player.find<ImageView>("imgBox").image(), "activity/box_open.png");
    EXPECT_FALSE(shown("ACTIVITY_VIEW/imgLight"));

    // The day also ends the lent gun.
    const auto listsBefore = server.game().received(M_Task.getTaskList).size();
    // The number of list requests is compared with the count taken just before, since earlier
    // steps had asked for the list too. The wheel's record was not requested by this test, so its
    // single request comes from the new day.
    skipTime(DAY);
    player.wait(1.2);
    EXPECT_THAT(server.game().received(M_Task.getTaskList), SizeIs(listsBefore + 1));
    EXPECT_THAT(server.game().received(M_SignDisk.getInfo), SizeIs(1));
    EXPECT_EQ(player.textOf("ACTIVITY_VIEW/txtProgress"), "0/6");
    EXPECT_THAT(player.find<ListView>("listTask").items(), SizeIs(6));
}

TEST_F(WelfarePages, AGoToButtonRespectsItsSwitch) {
    today().tasks.tasks = {{1027, GotType::CANNT_GET, 0}};
    ctrl().getTaskList();
    // A true entry holds the feature back: the button of task 1027 then leaves the centre open.
    // The empty status further down lifts this.
    modelOf<LoginCtrl>().setPlayerStatus(PlayerStatus::fromJson(Json::object({{"fund", true}})));
    openCentreAt(ActivityIds::DAY_TASK);
    player.tap("task_1027/btnGoto").wait(0.2);
    EXPECT_TRUE(viewManager->isOpen(ACTIVITY_VIEW));

    modelOf<LoginCtrl>().setPlayerStatus({});
    expectOpening(*this, FUND_VIEW, [&] { player.tap("task_1027/btnGoto"); });
    // The centre closes when FUND_VIEW is a registered view that can take its place, and stays
    // open when it is not. The check covers both cases.
    EXPECT_EQ(viewManager->isOpen(ACTIVITY_VIEW), !ViewRegistry::has(FUND_VIEW.path));
}

TEST_F(WelfarePages, TheOnlineAwardCountsDownToItsNextStep) {
    // The first step is due at 180 seconds. One tick after opening the time is 176, which leaves
    // the 4 seconds expected below.
    today().online.onlineTimeLen = 175;
    viewManager->showView(ONLINE_AWARD);
    player.wait(1.1);
    EXPECT_EQ(player.textOf("pnlAwardItem1/txtTime"), formatText(_LANG("ACTIVITY_ONLINE_NEXT_AWARD"), "00:00:04"));
    EXPECT_EQ(player.textOf("pnlAwardItem2/btnGet/txtBtn"), _LANG("ACTIVITY_ONLINE_NOT_BEGIN"));

    // Lets the remaining 4 seconds run out, so that the button can be tapped.
    player.wait(4);
    const auto gold = role().gold;
    player.tap("pnlAwardItem1/btnGet").waitFor(AWARD_VIEW);
    EXPECT_EQ(role().gold, gold + 200);
    player.wait(1.1);
    // The tens of the seconds are as far as the text is compared, since the waits before it use up
    // a few seconds of the three minutes to the next step.
    EXPECT_TRUE(player.textOf("pnlAwardItem2/txtTime").find("00:02:5") != std::string::npos);
    EXPECT_EQ(player.textOf("pnlAwardItem1/btnGet/txtBtn"), _LANG("RECHARGE_ACTIVITY_HAVE_RECEIVE"));
    EXPECT_EQ(player.find<ImageView>("pnlAwardItem1/imgAwardBg").image(), "activity/online_bg_select.png");

    // A new day's record takes the claimed step back.
    modelOf<ActivityCtrl>().setOnlineInfo({});
    player.wait(1.1);
    // The cell has to go back from claimed to waiting: its art is reset and its countdown is shown
    // again.
    EXPECT_EQ(player.find<ImageView>("pnlAwardItem1/imgAwardBg").image(), "activity/online_bg.png");
    EXPECT_TRUE(shown("pnlAwardItem1/pnlTime"));
}

TEST_F(WelfarePages, TheCountdownStaysClearOfItsPillsRoundEnds) {
    // The pill's ends are half circles of its art's height, 36 points.
    constexpr float ROUND_ENDS = 36;
    constexpr float MIN_READABLE_SIZE = 14;
    for (const char* language : {"cn", "English"}) {
        // The language is chosen before the client starts anew, and the online time is set after
        // that start. At 20 seconds the first step is still counting down.
        setLanguage(language);
        start();
        today().online.onlineTimeLen = 20;
        viewManager->showView(ONLINE_AWARD);
        player.wait(1.1);
        const Size pill = player.find("pnlAwardItem1/pnlTime").size();
        const Text& countdown = player.find<Text>("pnlAwardItem1/txtTime");
        EXPECT_LE(countdown.textSize().width, pill.width - ROUND_ENDS) << countdown.text();
        EXPECT_FALSE(countdown.overflows()) << countdown.text();
        // A text could fit its box by shrinking, which would satisfy the two checks above, so the
        // size it is finally laid out at is checked too.
        EXPECT_GE(layOutText(countdown.text(), countdown.style(), countdown.box()).fontSize, MIN_READABLE_SIZE)
            << countdown.text();
    }
}

TEST_F(WelfarePages, TheServerRefusesWhatIsNotClaimableAndPaysNothing) {
    // The two runs give the QB claim and the redeemed claim a real record to be refused from: day
    // 2 of each is not open yet.
    welfare().startCouponRun(role(), 2);
    welfare().startCouponRun(role(), 5);
    today().online.onlineTimeLen = 400;
    // The gift can be collected in 60 seconds, so a claim made during this test comes too early.
    today().morrowGift = {
        .lastDay = 1, .receiveTime = server.clock().seconds() + 60, .awardList = {{.goodsId = 1, .amount = 8000}}};
    const auto gold = role().gold;
    const std::pair<std::function<void()>, ErrorCode> claims[] = {
        {[&] { ctrl().receiveOnlineAward(2, {}); }, OnlineError::cannotGet},  // step 1 comes first
        {[&] { ctrl().receiveAward(1001, {}); }, TaskError::canNotGet},
        {[&] { ctrl().receiveTotalAward({}, ""); }, TaskError::canNotGet},
        {[&] { ctrl().getQbAward(2); }, QBSignError::canNotReceive},
        {[&] { ctrl().getTotalSignAward(1); }, SignDiskError::awardCanNotGet},
        {[&] {
             ctrl().getMiscOnlineAward({5, 2});
         },
         MiscError::canNotReceive},
        {[&] { ctrl().getMorrowGift(); }, MorrowGiftError::invalidReceivedTime},
    };
    // Each message has to vanish before the next claim. Two claims in a row are refused with
    // TaskError::canNotGet, and the second would otherwise be satisfied by the first one's text.
    for (const auto& [claim, refusal] : claims) {
        claim();
        const std::string text = errmsg(refusal);
        player.waitForText(text).waitFor([&] { return !player.sees(text); });
    }
    EXPECT_EQ(role().gold, gold);
}

TEST_F(WelfarePages, JoiningTheTreasureHuntMovesItsTasks) {
    today().tasks.tasks = {{1027, GotType::CANNT_GET, 0}, {1028, GotType::CANNT_GET, 0}};
    role().treasure = 5;
    server.feature<server::DeliveryAddresses>().set(
        role().id, {{"phoneNum", "13800138000"}, {"address", "7 Coral Lane"}, {"name", "Marina"}});
    // A single join completes task 1027, but for 1028 it counts as one step and the task stays
    // unclaimable.
    controller<FundCtrl>()->join(1, 1, 1, 10);
    player.wait(0.3);
    EXPECT_EQ(today().tasks.tasks[0].state, GotType::CAN_GET);
    EXPECT_EQ(today().tasks.tasks[1].finishedCount, 1);
    EXPECT_EQ(today().tasks.tasks[1].state, GotType::CANNT_GET);
}

class SignWheel : public WelfarePages {
protected:
    // Sets the server's record before the page opens. The test sends no request for it; opening
    // the page brings it over.
    void openWheel(msg::sign_disk::Info record) {
        today().wheel = std::move(record);
        openCentreAt(ActivityIds::MONTH_SIGN);
    }
    static bool lit(int cell) { return shown("pnlItem_" + std::to_string(cell) + "/imgSelect"); }
};

TEST_F(SignWheel, TheSpinEndsOnTheDrawnCellEvenInLongFrames) {
    // Fixes the server's draw on cell 8, so that the length and the end of the spin are known.
    welfare().signCell = 8;
    openWheel({.signDaysNum = 2, .totalInfos = {1, 1, 1, 1}});
    // The second argument makes every frame a full second long. After 4.5 seconds the spin still
    // runs, and after 6.5 it must have stopped on the cell without overshooting.
    player.tap("btnStart").wait(4.5, 1.0);
    EXPECT_FALSE(viewManager->isOpen(AWARD_VIEW)) << "a draw of cell 8 spins for 6 seconds";
    player.wait(2, 1.0);
    EXPECT_TRUE(lit(8));
    EXPECT_TRUE(viewManager->isOpen(AWARD_VIEW));
    EXPECT_FALSE(player.find<Widget>("btnStart").isTouchEnabled());

    // Two days were signed before, so this draw was the third and unlocks the first box.
    EXPECT_TRUE(shown("pnlDay_1/imgLight")) << "the third day";
    closeAwards();
    player.tap("pnlDay_1/imgBox").waitFor(AWARD_VIEW);
    EXPECT_TRUE(shown("pnlDay_1/receive"));
    EXPECT_EQ(today().wheel.totalInfos[0], Status::HAVE_RECEIVE);
}

TEST_F(SignWheel, ACellThatTheWheelLacksIsNotSpunTo) {
    // No day is signed and the four boxes are locked, so nothing but the draw itself could bring
    // up an award.
    openWheel({.totalInfos = {1, 1, 1, 1}});
    server.game().replaceReply(M_SignDisk.signDraw, 9).once();
    // The wheel ends at cell 8 and the reply says 9. Seven seconds outlast even the 6 second spin
    // to cell 8, so an award would have shown by now.
    player.tap("btnStart").wait(7);
    EXPECT_FALSE(viewManager->isOpen(AWARD_VIEW));
    // The loop starts at 2 and so makes no claim about cell 1.
    for (int cell = 2; cell <= 8; ++cell) EXPECT_FALSE(lit(cell)) << cell;
    EXPECT_EQ(player.textOf("btnStart"), _LANG("SIGN_DISK_LABEL_2"));
}

TEST_F(SignWheel, BoxesShowTheirStateAsTheLatestRecordHasIt) {
    // Two states for four boxes: 3 is shown as received and 2 as claimable, while boxes 3 and 4
    // have no entry.
    openWheel({.totalInfos = {3, 2}});
    EXPECT_TRUE(shown("pnlDay_1/receive"));
    EXPECT_TRUE(shown("pnlDay_2/imgLight"));
    player.tap("pnlDay_4/imgBox");
    EXPECT_TRUE(shown("pnlDay_4/pnlAward")) << "a box that the server did not send only shows its tip";
    EXPECT_FALSE(shown("pnlDay_4/receive") || shown("pnlDay_4/imgLight"));

    // Goes straight into the model while the page is open, so the page has to redraw its boxes on
    // the notice alone.
    modelOf<ActivityCtrl>().setSignDiskInfo({.totalInfos = {1, 1, 1, 1}});
    EXPECT_FALSE(shown("pnlDay_1/receive")) << "a new record has reset the boxes";
}

TEST_F(WelfarePages, ATypeTwoCouponStartsTheQbDaysWhichCoolAndOpenByThemselves) {
    // The code's own award comes first. After it has closed, the centre opens by itself on tab 10,
    // without a call from the test.
    controller<RoleCtrl>()->usePromoCode("QBWEEK");
    player.waitFor(AWARD_VIEW).wait(3.6).waitFor(ACTIVITY_VIEW);
    player.wait(0.3);
    EXPECT_TRUE(shown("tab_10/select_img"));

    player.tap("qbDay1/status_btn").waitFor(AWARD_VIEW);
    closeAwards();
    // Fetches the record as it is after the claim, with day 2 cooling and its opening time set.
    ctrl().getQbSignInfo();
    player.wait(1.2);
    EXPECT_TRUE(shown("qbDay2/txt_time_bg"));
    // No request is sent after this jump. Day 2 gets its button from the page's own countdown.
    skipTime(DAY);
    player.wait(1.2);
    EXPECT_TRUE(shown("qbDay2/status_btn"));

    // The seventh day pays the coupon's currency beside the gold.
    for (auto& day : today().sign.list) day.status = QbStatus::CAN_GET;
    ctrl().getQbSignInfo();
    viewManager->close(ACTIVITY_VIEW);
    openCentreAt(ActivityIds::DAY_SIGN);
    // Two awards at once go to AWARDS_VIEW, not to the AWARD_VIEW of a single one.
    player.tap("qbDay7/status_btn").waitFor(AWARDS_VIEW);
}

TEST_F(WelfarePages, ATypeFiveCouponAddsARunWhoseDaysAreClaimedOneAndAHalfSecondsApart) {
    // Before any run, the code's page stands alone in the middle of the window, with no list of tabs beside it.
    viewManager->showView(NEW_SIGN_VIEW);
    player.wait(0.3);
    EXPECT_FALSE(shown("pnlTabs"));
    EXPECT_NEAR(player.find("content1_layout").worldBounds().center().x, SCREEN_CENTER.x, 1);
    viewManager->close(NEW_SIGN_VIEW);

    controller<RoleCtrl>()->usePromoCode("LOYALTY");
    // After the award the window opens by itself, now with its tabs shown and the new run's tab
    // chosen.
    player.waitFor(AWARD_VIEW).wait(3.6).waitFor(NEW_SIGN_VIEW);
    player.wait(0.3);
    EXPECT_TRUE(shown("pnlTabs"));
    EXPECT_TRUE(shown("signTab2/select_img"));
    EXPECT_TRUE(shown("item_layout_1/light_img"));

    // Opens days 1 to 3 on the server. The run added by the code makes front() valid here; on an
    // empty list it would be undefined.
    for (auto& day : today().redeemed.infoList.front().award_list) {
        if (day.day <= 3) day.status = QbStatus::CAN_GET;
    }
    ctrl().getMiscOnlineInfo();
    player.wait(0.3);
    // One tap claims the three open days in turn. The first request leaves at once, the second at
    // 1.5 seconds (1.3 + 0.2) and the third at 3.
    player.tap("btn_confirm");
    EXPECT_THAT(server.game().received(M_Misc.getMiscOnlineAward), SizeIs(1));
    player.wait(1.3);
    EXPECT_THAT(server.game().received(M_Misc.getMiscOnlineAward), SizeIs(1));
    player.wait(0.2);
    EXPECT_THAT(server.game().received(M_Misc.getMiscOnlineAward), SizeIs(2));
    player.wait(1.5);
    EXPECT_THAT(server.game().received(M_Misc.getMiscOnlineAward), SizeIs(3));
}

TEST_F(WelfarePages, TheReminderShowsTheRoundsEndAndLeadsToTheBinding) {
    // The end time contains markup characters on purpose. They must appear as written in the rich
    // text and not be read as a tag.
    viewManager->showView(REMIND_VIEW, FundJoinRecord{.endTime = "21:00 <b>"});
    player.wait(0.2);
    EXPECT_TRUE(player.textOf("richTxt").find("21:00 <b>") != std::string::npos);
    expectOpening(*this, ROLE_BIND_PHONE, [&] { player.tap("btn_binding"); });
    EXPECT_FALSE(viewManager->isOpen(REMIND_VIEW));
}

TEST_F(WelfarePages, TheSecondWelfareWindowShowsTheTabsOfOpenActivities) {
    // The window is closed before the model changes and opened after it, so that its tabs are
    // built from the new set of activities.
    const auto withWindows = [&](std::vector<msg::activity::Window> windows) {
        viewManager->close(DAILY_WELFARE_VIEW);
        modelOf<ActivityCtrl>().setActivityTimeInfo({std::move(windows)});
        viewManager->showView(DAILY_WELFARE_VIEW);
        player.wait(0.2);
    };
    // The wheel's window is not in this set, so the first tab is absent and the second becomes the
    // chosen one.
    withWindows({{ActivityIds::DAY_TASK, true}, {ActivityIds::BIND_PHONE, true}});
    EXPECT_FALSE(player.seesWidget("welfareTab1"));
    EXPECT_TRUE(shown("welfareTab2/select_img"));

    // This set shares no window with the one before, yet the second tab is there again, so it does
    // not depend on any of these windows.
    withWindows({{ActivityIds::MONTH_SIGN, true}});
    EXPECT_TRUE(shown("welfareTab1/select_img"));
    EXPECT_TRUE(player.seesWidget("welfareTab2"));
    EXPECT_FALSE(player.seesWidget("welfareTab3") || player.seesWidget("welfareTab4"));
    // Going to the second tab and back has to bring the wheel's page, with its start button, into
    // view again.
    player.tap("welfareTab2/select_btn").tap("welfareTab1/select_btn");
    EXPECT_TRUE(player.seesWidget("btnStart"));

    // The phone page is to come: its button is there, greyed, and leads nowhere.
    withWindows({{ActivityIds::MONTH_SIGN, true}, {ActivityIds::DAY_TASK, true}, {ActivityIds::BIND_PHONE, true}});
    player.tap("welfareTab4/select_btn");
    const auto& bind = player.find<Widget>("bind_btn");
    EXPECT_TRUE(player.seesWidget("bind_btn"));
    EXPECT_FALSE(bind.isEnabled());
}

TEST_F(WelfarePages, ARedeemedDayWithoutACatalogueRowShowsTheServersWords) {
    controller<RoleCtrl>()->usePromoCode("LOYALTY");
    player.waitFor(AWARD_VIEW).wait(3.6).waitFor(NEW_SIGN_VIEW);
    // A reference into the server's run, so the edits below are part of the next reply. The code
    // had to be redeemed first for a run to exist.
    auto& days = today().redeemed.infoList.front().award_list;
    // Goods 77 and currency 999 are not in the tables, so neither has a picture. The first brings
    // its own description, which is shown in place of a name.
    days[0].award_info = {.goodsId = 77, .amount = 5, .desc = "A mystery"};
    days[1].award_info = {.currencyId = 999};
    // Takes the last day away, which leaves the window's seventh cell without an entry.
    days.pop_back();
    ctrl().getMiscOnlineInfo();
    player.wait(0.3);
    EXPECT_EQ(player.textOf("item_layout_1/gold_txt"), "A mystery");
    EXPECT_FALSE(shown("item_layout_1/gold_img") || shown("item_layout_2/gold_img"));
    EXPECT_TRUE(shown("item_layout_7/black")) << "a day that the run lacks counts as claimed";
}

/// No window names the weekly sign's page, so the test puts it in the centre's page area.
TEST_F(WelfarePages, TheWeeklySignOffersOnlyWhatTheServerSent) {
    // The record is short on purpose: two days of seven, one box, and a current day of 9 that
    // matches no cell, so no cell may be marked as selected.
    today().sign = {.dayList = {DaySignState::SIGNED, DaySignState::MEND_SIGN},
                    .weekList = {WeekSignState::GET},
                    .curIndex = 9,
                    .weekJoinNum = 1};
    openCentreAt(0);
    // The row is copied before its view name is changed, so the table keeps its own.
    ActivityRow row = _CONFIG<ActivityRow>().at(ActivityIds::DAY_SIGN);
    row.viewName = "activity_day_sign";
    auto& area = player.find<Widget>("pnlContent");
    // Pages already in the area are hidden and not removed, so that what is seen below belongs to
    // the new page.
    for (const auto& page : area.children()) page->setVisible(false);
    area.addChild(activityPages().create(row)).setPosition({area.size().width / 2, area.size().height / 2});
    player.wait(0.3);

    EXPECT_TRUE(shown("pnlItem1/imgGotSign") && shown("pnlItem1/imgMask"));
    EXPECT_TRUE(shown("pnlItem2/btnMendSign"));
    for (int day = 3; day <= 7; ++day) {
        const std::string cell = "pnlItem" + std::to_string(day);
        EXPECT_FALSE(shown(cell + "/btnSign") || shown(cell + "/btnMendSign") || shown(cell + "/imgMask")) << day;
    }
    for (int day = 1; day <= 7; ++day) EXPECT_FALSE(shown("pnlItem" + std::to_string(day) + "/imgSelect")) << day;

    player.tap("pnlAwardItem2/imgBoxIcon");
    EXPECT_TRUE(shown("pnlAwardItem2/pnlTipAward")) << "a box that the server did not send only shows its tip";
    // Making up a day asks first. Cancelling must send nothing, which the count of 0 confirms.
    player.tap("pnlItem2/btnMendSign").tap(_LANG("CANCEL")).wait(0.2);
    EXPECT_THAT(server.game().received(M_Sign.getDayAward), SizeIs(0));
    player.tap("pnlAwardItem1/imgBoxIcon").waitFor(AWARD_VIEW);
    EXPECT_EQ(today().sign.weekList[0], WeekSignState::GOT);
    // The box pictures are named in the table, so the expected file name is built from the row and
    // not written out here.
    const auto& box = _CONFIG<CumulateSignRow>().rows().front();
    EXPECT_EQ(player.find<ImageView>("pnlAwardItem1/imgBoxIcon").image(), "day_sign/" + box.boxOpen + ".png");

    // A new week closes the boxes again.
    modelOf<ActivityCtrl>().setSignInfo({.weekList = {WeekSignState::CANNOT_GET}, .curIndex = 1});
    EXPECT_EQ(player.find<ImageView>("pnlAwardItem1/imgBoxIcon").image(), "day_sign/" + box.boxClose + ".png");
    // A closed box stays touchable, since a tap still shows its tip.
    EXPECT_TRUE(player.find<Widget>("pnlAwardItem1/imgBoxIcon").isTouchEnabled());
    EXPECT_FALSE(shown("pnlAwardItem1/imgLight"));
}

class MorrowGift : public WelfarePages {
protected:
    // Replaces the parent's set-up instead of extending it: these tests begin inside a battle
    // room, because the gift window comes up on leaving one.
    void SetUp() override {
        Battle(*this).enter();
        // The gift opens 5 seconds from now by the server's clock, which lets a test see both the
        // countdown and the claim.
        today().morrowGift = {.day = 0,
                              .lastDay = 1,
                              .receiveTime = server.clock().seconds() + 5,
                              .awardList = {{.goodsId = 1, .amount = 8000}}};
        controller<ActivityCtrl>()->getMorrowGiftInfo();
        player.wait(0.2);
    }
};

TEST_F(MorrowGift, LeavingWhileItWaitsCountsDownAndThenClaimsInTheRoom) {
    // With the gift still waiting, the leave button opens the gift window first and does not leave
    // the room yet.
    player.tap("btnLeaveNormal").waitFor(ACTIVITY_SECOND_REWARD);
    player.wait(0.3);
    EXPECT_EQ(player.textOf("txt_time").substr(0, 7), "00:00:0");
    // Six seconds outlast the remaining time, and the button changes from acknowledging to
    // claiming while the window stays open.
    player.wait(6);
    EXPECT_EQ(player.textOf("Text_19"), _LANG("TOMORROW_RECEIVE"));
    const auto gold = role().gold;
    player.tap("btn_confirm").waitFor(AWARD_VIEW);
    EXPECT_EQ(role().gold, gold + 8000);
    // A paid claim cancels the leave: the battle view still exists.
    EXPECT_NE(controller<GameCtrl>()->getCatchFishView(), nullptr);

    closeAwards();
    // The gift is gone now, so the same button asks the ordinary question about leaving.
    player.tap("btnLeaveNormal").waitForText(_LANG("NORMAL_ROOM_ALERT"));
    EXPECT_FALSE(viewManager->isOpen(ACTIVITY_SECOND_REWARD));
}

TEST_F(MorrowGift, ALaterRecordThatWaitsAgainCountsDownAgain) {
    // A time in the past makes the gift claimable at once. The client still holds the older
    // record, so the window has to fetch this one when it opens.
    today().morrowGift.receiveTime = server.clock().seconds() - 1;
    today().morrowGift.awardList.push_back({.goodsId = 2, .amount = 5});
    viewManager->showView(ACTIVITY_SECOND_REWARD);
    player.wait(0.3);
    EXPECT_EQ(player.textOf("Text_19"), _LANG("TOMORROW_RECEIVE"));
    EXPECT_TRUE(shown("PnlGoods_2"));

    // The window stays open while the record goes back to waiting. A good second later an hour has
    // become 00:59, and the button no longer claims.
    today().morrowGift.receiveTime = server.clock().seconds() + 3600;
    today().morrowGift.awardList.pop_back();
    controller<ActivityCtrl>()->getMorrowGiftInfo();
    player.wait(1.2);
    EXPECT_TRUE(shown("txt_time") && shown("txt_02"));
    EXPECT_EQ(player.textOf("txt_time").substr(0, 5), "00:59");
    EXPECT_EQ(player.textOf("Text_19"), _LANG("TOMORROW_KNOW"));
    EXPECT_FALSE(shown("PnlGoods_2")) << "the shorter list leaves no gift of the old one";
}

TEST_F(MorrowGift, ARefusedClaimIsToldAndAVipLeaveWhileWaitingLeadsToTheRoomList) {
    today().morrowGift.receiveTime = server.clock().seconds() - 1;
    // Just the first claim is refused, and the player gets to read the reason.
    server.game().replyTo(M_MorrowGift.getAward).refuse(MorrowGiftError::giftIsReceived).once();
    viewManager->showView(ACTIVITY_SECOND_REWARD);
    player.wait(0.3).tap("btn_confirm").waitForText(errmsg(MorrowGiftError::giftIsReceived));

    // The hour ahead makes the gift wait again. With VIP_ROOM passed in, confirming leaves the
    // room and opens the VIP room list.
    today().morrowGift.receiveTime = server.clock().seconds() + 3600;
    viewManager->showView(ACTIVITY_SECOND_REWARD, SecondRewardParams{TypeClose::VIP_ROOM});
    player.wait(0.3);
    expectOpening(*this, VIP_ROOM_VIEW, [&] { player.tap("btn_confirm"); });
    EXPECT_THAT(server.game().receivedNames(), Contains("catch_fish.leaveRoom"));
}

TEST_F(MorrowGift, AClaimRefusedFromALeaveStillLeavesTheRoom) {
    // The device's clock runs ahead of the server's: the window sees the gift claimable, the server does not yet.
    today().morrowGift.receiveTime = server.clock().seconds() - 1;
    // Without once() the refusal stands for as long as the test runs, so a repeated claim would
    // not be paid either.
    server.game().replyTo(M_MorrowGift.getAward).refuse(MorrowGiftError::invalidReceivedTime);
    player.tap("btnLeaveNormal").waitFor(ACTIVITY_SECOND_REWARD);
    player.wait(0.3);
    // An ASSERT, because the steps after it mean something only if the button claims. While the
    // gift waits, the same button would leave without a claim.
    ASSERT_EQ(player.textOf("Text_19"), _LANG("TOMORROW_RECEIVE"));
    player.tap("btn_confirm").waitForText(errmsg(MorrowGiftError::invalidReceivedTime));
    player.wait(0.3);
    // The leave that opened the window is carried on after the refusal, so the player is not held
    // in the room.
    EXPECT_THAT(server.game().receivedNames(), Contains("catch_fish.leaveRoom"));
    EXPECT_EQ(controller<GameCtrl>()->getCatchFishView(), nullptr) << "the player is back in the lobby";
}

}  // namespace
}  // namespace reef::test
