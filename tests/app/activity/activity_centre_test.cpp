/*
 * Drives the activity window as a player would: server records are seeded, the client fetches
 * them, the window opens, and taps and widget lookups judge the result. The fixture seeds before
 * it requests, so a test that changes server data later has to ask again and wait before it opens
 * the window. Widgets are found by names built from activity ids, such as tab_9. The kill record
 * tests build on the same fixture and swap server replies to tell the data of two tabs apart.
 */
#include "app/controllers/boss_ctrl.h"
#include "app/error_code.h"
#include "app/models/activity/activity_tables.h"
#include "app/models/catalogues.h"
#include "app/models/login/login_model.h"
#include "app/protocol/boss.h"
#include "app/utils/table.h"
#include "app/views/activity/activity_page.h"
#include "app/views/activity/activity_view_params.h"
#include "engine/ui/image_view.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "server/activity_service.h"
#include "server/welfare_service.h"
#include "support/activity_test.h"
#include "support/opening.h"

namespace reef::test {
namespace {

using namespace ActivityConst;
using testing::ElementsAre;
using testing::IsEmpty;

class ActivityCentre : public ActivityTest {
protected:
    // The server's state is set first, because the four requests at the end copy it into the
    // client. The role ends up with a claimable task, a coupon run of type 2 and a closed WECHAT
    // window. The wait gives the replies time to arrive before a test opens the window.
    void SetUp() override {
        for (const int closed : {ActivityIds::WECHAT}) windows().setWindow({closed, false});
        welfare().startCouponRun(role(), 2);
        welfare().setTask(role().id, {1001, GotType::CAN_GET, 10000});
        start();
        ctrl().getActivityTime();
        ctrl().getTaskList();
        ctrl().getSignDiskInfo();
        ctrl().getQbSignInfo();
        player.wait(0.3);
    }

    void open(ActivityViewParams params = {}) {
        viewManager->showView(ACTIVITY_VIEW, std::move(params));
        player.wait(0.2);
    }

    /// The captions of the listed tabs, in order.
    static std::vector<std::string> tabs() {
        // An item can be in the list and yet be hidden, so visibility decides whether its caption
        // counts.
        std::vector<std::string> names;
        for (const auto& tab : Player::find<ListView>("listTab").items()) {
            if (tab->isVisible()) names.push_back(tab->child<Text>("tab_txt").text());
        }
        return names;
    }
    static bool chosen(int activityId) {
        return Player::find("tab_" + std::to_string(activityId)).child("select_img").isVisible();
    }
    static bool dotted(int activityId) {
        return Player::find("tab_" + std::to_string(activityId)).child("redPoint_img").isVisible();
    }
    // Looks the row up by its table key, not by its id field. Both agree for the ids passed here,
    // but they can differ: key 26 holds id 29.
    static std::string title(int activityId) { return _CONFIG<ActivityRow>().at(activityId).title; }

    server::WelfareService& welfare() { return server.feature<server::WelfareService>(); }
    server::ActivityService& windows() { return server.feature<server::ActivityService>(); }
};

TEST_F(ActivityCentre, ListsTheOpenWelfareByRankWithItsDots) {
    open();
    EXPECT_THAT(tabs(), ElementsAre(title(12), title(10), title(9), title(5)));
    EXPECT_TRUE(chosen(ActivityIds::MONTH_SIGN));
    for (const int id : {12, 10, 9, 5}) EXPECT_TRUE(dotted(id)) << id;
    EXPECT_TRUE(player.find("topTab1").child("redpoint_img").isVisible());
    EXPECT_FALSE(player.find("topTab2").child("redpoint_img").isVisible());

    player.tap("tab_9/select_btn");
    EXPECT_TRUE(player.seesWidget("task_1001"));
    // Task 1001 is the one that was seeded as claimable, so this single claim is enough to put out
    // the task tab's dot.
    player.tap("task_1001/btnGet").waitFor(AWARD_VIEW);
    EXPECT_FALSE(dotted(ActivityIds::DAY_TASK));
}

TEST_F(ActivityCentre, TheJumpTabStaysChosenAndPagesAreKept) {
    open({.activityId = ActivityIds::DAY_SIGN});
    EXPECT_TRUE(chosen(ActivityIds::DAY_SIGN));
    // The address is kept for a comparison: finding the same node after switching groups shows
    // that the page was not built anew.
    const Node* qbPage = &player.find("top_layout");

    player.tap("topTab2/tab_btn");
    EXPECT_TRUE(chosen(ActivityIds::ARENA_RANK)) << "the arena ranks first among the events";
    player.tap("topTab1/tab_btn");
    EXPECT_TRUE(chosen(ActivityIds::DAY_SIGN));
    EXPECT_EQ(&player.find("top_layout"), qbPage);

    // A bound phone takes tab 5 out of the list. The captions are read after a switch to the other
    // group and back.
    modelOf<RoleCtrl>().setBindPhone(13800138000);
    player.tap("topTab2/tab_btn").tap("topTab1/tab_btn");
    EXPECT_THAT(tabs(), ElementsAre(title(12), title(10), title(9)));
}

TEST_F(ActivityCentre, WithoutQbDaysTheJumpFallsBackToTheFirstTab) {
    // With no days in the server's record tab 10 is not listed, so the jump to it has no target
    // and tab 12, the first, is chosen.
    welfare().welfareOf(role().id).sign.list.clear();
    ctrl().getQbSignInfo();
    player.wait(0.2);
    open({.activityId = ActivityIds::DAY_SIGN});
    EXPECT_THAT(tabs(), ElementsAre(title(12), title(9), title(5)));
    EXPECT_TRUE(chosen(ActivityIds::MONTH_SIGN));
}

TEST_F(ActivityCentre, OnlyTheCloseButtonCallsTheCloseHandler) {
    // Both windows count into this variable. The first is left through btnGoto, which closes it
    // with the count still at 0; the second is closed by its button, which raises it to 1.
    int closings = 0;
    open({.type = TypeTab::ACTIVITY, .closeHandler = [&] { ++closings; }});
    player.tap("tab_2/select_btn");
    expectOpening(*this, SHOP_VIEW, [&] { player.tap("btnGoto"); });
    EXPECT_FALSE(viewManager->isOpen(ACTIVITY_VIEW));
    EXPECT_EQ(closings, 0);

    open({.closeHandler = [&] { ++closings; }});
    player.tap("ACTIVITY_VIEW/btnClose");
    EXPECT_EQ(closings, 1);
}

TEST_F(ActivityCentre, AJumpLowInALongListScrollsItsTabIntoSight) {
    // The fixture fetched the windows before this change, so they are requested again before the
    // jump to 29.
    windows().setWindow({29, true});
    ctrl().getActivityTime();
    player.wait(0.2);
    open({.activityId = 29, .type = TypeTab::ACTIVITY});
    EXPECT_TRUE(chosen(29));
    EXPECT_GT(player.find<ListView>("listTab").offset().y, 0);
}

TEST_F(ActivityCentre, ALongNoticeScrollsInItsTextList) {
    open({.type = TypeTab::ACTIVITY});
    auto& area = player.find<Widget>("pnlContent");
    for (const bool isLong : {false, true}) {
        // This is a copy, so the text built below does not end up in the shared table.
        ActivityRow row = _CONFIG<ActivityRow>().at(ActivityIds::RED_PACKET);
        row.content = "Packets fall into the rooms. ";
        // Doubling six times gives 64 copies of the 29 character sentence, 1856 characters in all.
        // In the short case the condition fails at once and the text stays as it is.
        for (int line = 0; isLong && line < 6; ++line) row.content += row.content;
        Node& page = area.addChild(activityPages().create(row));
        player.wait(0.1);
        const auto& list = page.child<ListView>("listContent");
        EXPECT_EQ(list.range().y > 0, isLong) << isLong;
        EXPECT_EQ(list.offset().y, 0) << "the text starts at its top";
        // Removed before the next round, so that the short page does not remain in the area beside
        // the long one.
        page.removeFromParent();
    }
}

TEST_F(ActivityCentre, TheBossPageLeadsToItsRecord) {
    open({.activityId = ActivityIds::BOSS_COMING, .type = TypeTab::ACTIVITY});
    EXPECT_TRUE(player.sees("12:00-13:00"));
    player.tap("btnGoto").waitFor(ACTIVITY_BOSS_RECORD);
    EXPECT_FALSE(viewManager->isOpen(ACTIVITY_VIEW));
}

class BossRecord : public ActivityCentre {
protected:
    // Builds a reply with one kill at START_TIME, which the list prints as 2025-06-11.
    static msg::boss::KillRecords records(int prizeId, int state) {
        return {{{Game::START_TIME, "Finn", prizeId, state}}};
    }
    static std::vector<std::string> row() { return Player::textsIn("listRecord"); }
};

TEST_F(BossRecord, EachReplyIsShownOnlyUnderItsOwnHeaders) {
    server.game().replaceReply(M_Boss.getKillInfo, records(1, 0));
    server.game().replaceReply(M_Boss.getMyKillInfo, records(99, 7));
    viewManager->showView(ACTIVITY_BOSS_RECORD);
    player.wait(0.2);
    EXPECT_THAT(row(), ElementsAre("2025-06-11", "Finn", _CONFIG<PrizeRow>().at(1).name));
    EXPECT_EQ(player.textOf("txtTitle1"), _LANG("ACTIVITY_BOSS_TITLE_2"));

    // Rows of this tab carry no player name. With prize 99 and state 7 both unknown, the date is
    // the one text left.
    player.tap("tabItem2").wait(0.2);
    EXPECT_THAT(row(), ElementsAre("2025-06-11")) << "an unknown prize and state leave their columns empty";
    EXPECT_EQ(player.textOf("txtTitle1"), _LANG("ACTIVITY_BOSS_TITLE_1"));

    // Writes the first tab's data into the model while the second tab is shown. The tap that
    // follows hits the tab already chosen and must not send its request again.
    modelOf<BossCtrl>().setKillInfo(records(2, 0).items);
    EXPECT_THAT(row(), ElementsAre("2025-06-11")) << "a late reply for the other tab";
    player.tap("tabItem2");
    EXPECT_EQ(server.game().received(M_Boss.getMyKillInfo).size(), 1U);

    // Just one request is refused. No new rows come to replace the old ones, so the list has to be
    // emptied without them.
    server.game().replyTo(M_Boss.getKillInfo).refuse(SystemError::argument).once();
    player.tap("tabItem1").wait(0.2);
    EXPECT_THAT(row(), IsEmpty()) << "no row of mine stays under the all-players headers";
}

}  // namespace
}  // namespace reef::test
