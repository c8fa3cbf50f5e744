/*
 * Defines the gallery's pictures of the activity centre and the welfare pop-ups around it. A
 * GalleryEntry joins a view, an optional variant name and a function that brings a Game to the
 * state to be shown. The functions follow one pattern: put data on the server or replace its
 * replies, let the client fetch it, then open the view. Where that order is turned round, the
 * client's model or its pages are changed by hand once the view is open.
 */
#include "app/controllers/activity_ctrl.h"
#include "app/controllers/login_ctrl.h"
#include "app/models/activity/activity_tables.h"
#include "app/models/fund/fund_records.h"
#include "app/protocol/boss.h"
#include "app/protocol/misc.h"
#include "app/utils/table.h"
#include "app/views/activity/activity_page.h"
#include "app/views/activity/activity_view_params.h"
#include "app/views/activity/second_reward_params.h"
#include "engine/ui/widget.h"
#include "gallery/gallery.h"
#include "server/activity_service.h"
#include "server/welfare_service.h"
#include "support/role_record.h"

namespace reef::test {
namespace {

using namespace ActivityConst;

/// A player who has been here a while: tasks under way, a coupon's QB days and a code's run started, and the siren
/// event on.
void startWelfare(Game& game) {
    // The record is started first and the server's welfare data set afterwards, so the client
    // learns of that data through the requests at the end of this function. Anything a caller
    // changes on the server later has to be fetched again.
    startWithRecord(game);
    auto& welfare = game.server.feature<server::WelfareService>();
    welfare.startCouponRun(game.role(), 2);
    welfare.startCouponRun(game.role(), 5);
    // One task for each of three states: ready to claim, already claimed, and not yet earned with
    // its progress at 0.
    welfare.setTask(game.role().id, {1001, GotType::CAN_GET, 10000});
    welfare.setTask(game.role().id, {1003, GotType::GOT, 60});
    welfare.setTask(game.role().id, {1007, GotType::CANNT_GET, 0});
    // The siren comes for two weeks, as the other limited events do.
    game.server.feature<server::ActivityService>().setWindow(
        {29, true, Game::START_TIME - 3600, Game::START_TIME + 14 * 86400});
    // These requests fill the controller's model before a view is opened; the wait below gives the
    // replies time to arrive, so that the pages open with data.
    auto& activity = *controller<ActivityCtrl>();
    activity.getActivityTime();
    activity.getTaskList();
    activity.getSignDiskInfo();
    activity.getQbSignInfo();
    activity.getMiscOnlineInfo();
    game.player.wait(0.3);
}

// Without params the centre chooses its own first page, which is what the unnamed wheel entry
// shows.
void openCentre(Game& game, ActivityViewParams params = {}) {
    startWelfare(game);
    viewManager->showView(ACTIVITY_VIEW, std::move(params));
}

GalleryEntry::Show centreAt(int type, int activityId) {
    // Both numbers are captured by value, because the function runs long after centreAt has
    // returned.
    return [type, activityId](Game& game) { openCentre(game, {.activityId = activityId, .type = type}); };
}

/// No window names the weekly sign's page, so it is shown in the centre's page area by hand, with no tab of the
/// centre's menu marked as its own.
void showDaySign(Game& game) {
    openCentre(game);
    controller<ActivityCtrl>()->getSignInfo();
    // This is a copy of the table's row, so the new view name below affects this page alone and
    // not the shared table that the centre reads.
    ActivityRow row = _CONFIG<ActivityRow>().at(ActivityIds::DAY_SIGN);
    row.viewName = "activity_day_sign";
    auto& area = game.player.find<Widget>("pnlContent");
    // The pages already there are hidden before the new one is added; the other way round, the
    // loop would hide the new page as well.
    for (const auto& page : area.children()) page->setVisible(false);
    Node& page = area.addChild(activityPages().create(row));
    // The daySign entry is listed under this same name, so the two strings have to change
    // together.
    page.setName("ACTIVITY_DAY_SIGN");
    page.setPosition({area.size().width / 2, area.size().height / 2});
    for (const auto& tab : game.player.find("listTab").children()) {
        // The menu is not told about the added page, so its tabs are set to their unselected look
        // one by one.
        tab->child("select_img").setVisible(false);
        tab->child("normal_img").setVisible(true);
    }
}

void showBossRecord(Game& game, bool mine) {
    msg::boss::KillRecords records;
    // The records go back one day at a time and alternate between two names. For i = 3 the kill
    // lies three days before the start, belongs to the Chinese name, and ends in the values 4 and
    // 2.
    for (int i = 0; i < 8; ++i)
        records.items.push_back(
            {Game::START_TIME - i * 86400, i % 2 ? "深海里的大白鲨" : "Captain Barnacles", i % 8 + 1, i % 2 + 1});
    // Both requests get the same records, so the two pictures differ by the chosen tab and not by
    // their data. The replies are replaced before the game starts, ahead of any request for them.
    game.server.game().replaceReply(M_Boss.getKillInfo, records);
    game.server.game().replaceReply(M_Boss.getMyKillInfo, records);
    startWithRecord(game);
    viewManager->showView(ACTIVITY_BOSS_RECORD);
    if (mine) game.player.tap("tabItem2");
}

void showOnline(Game& game, int seconds, std::vector<int> claimed) {
    startWithRecord(game);
    viewManager->showView(ONLINE_AWARD);
    game.player.wait(0.2);
    // The model is written directly, and only after the view has had time to open, so that an
    // answer arriving during the opening does not replace the chosen seconds and claims.
    modelOf<ActivityCtrl>().setOnlineInfo({seconds, std::move(claimed)});
}

void showMorrowGift(Game& game, std::int64_t wait) {
    // The gift is stored before the game starts, so the client finds it there from its first
    // request. A positive wait puts the receive time in the future and gives a countdown; a
    // negative one puts it in the past, which makes the gift claimable.
    game.server.feature<server::WelfareService>().welfareOf(game.role().id).morrowGift = {
        .day = 0,
        .lastDay = 2,
        .receiveTime = Game::START_TIME + wait,
        .awardList = {{.goodsId = 1, .amount = 8000}, {.goodsId = 2, .amount = 5}, {.gunId = 3, .time = 86400}}};
    startWithRecord(game);
    viewManager->showView(ACTIVITY_SECOND_REWARD, SecondRewardParams{TypeClose::NORMAL_ROOM});
}

const GalleryEntry wheel{ACTIVITY_VIEW, [](Game& game) { openCentre(game); }};
const GalleryEntry tasks{ACTIVITY_VIEW, "tasks", centreAt(TypeTab::WELFARE, ActivityIds::DAY_TASK)};
// The table's row for DAY_SIGN leads to the QB page, which is why showDaySign has to change the
// view name to reach the weekly sign.
const GalleryEntry qb{ACTIVITY_VIEW, "qb", centreAt(TypeTab::WELFARE, ActivityIds::DAY_SIGN)};
const GalleryEntry qbCooling{ACTIVITY_VIEW, "qb-cooling", [](Game& game) {
                                 startWelfare(game);
                                 // This reference changes the server's own record. The client
                                 // fetched the days inside startWelfare, before this change, so
                                 // without the second getQbSignInfo below it would still show the
                                 // old ones.
                                 auto& days = game.server.feature<server::WelfareService>().welfareOf(game.role().id);
                                 days.sign.list[0].status = QbStatus::HAS_GET;
                                 // The second day cools for 5 * 3600 + 754 = 18754 seconds from
                                 // the start, a countdown of 5:12:34 less the waits before the
                                 // picture.
                                 days.sign.list[1] = {2, QbStatus::IS_COOL, Game::START_TIME + 5 * 3600 + 754};
                                 controller<ActivityCtrl>()->getQbSignInfo();
                                 game.player.wait(1.2);
                                 viewManager->showView(ACTIVITY_VIEW,
                                                       ActivityViewParams{.activityId = ActivityIds::DAY_SIGN});
                                 game.player.wait(1.2);
                             }};
const GalleryEntry bind{ACTIVITY_VIEW, "bind", centreAt(TypeTab::WELFARE, ActivityIds::BIND_PHONE)};
const GalleryEntry wechat{ACTIVITY_VIEW, "wechat", centreAt(TypeTab::WELFARE, ActivityIds::WECHAT)};
const GalleryEntry arena{ACTIVITY_VIEW, "arena", centreAt(TypeTab::ACTIVITY, 0)};
const GalleryEntry share{ACTIVITY_VIEW, "share", centreAt(TypeTab::ACTIVITY, ActivityIds::DAY_SHARE)};
const GalleryEntry boss{ACTIVITY_VIEW, "boss", centreAt(TypeTab::ACTIVITY, ActivityIds::BOSS_COMING)};
const GalleryEntry bag{ACTIVITY_VIEW, "bag", centreAt(TypeTab::ACTIVITY, ActivityIds::GOLD_BAG)};
const GalleryEntry fruit{ACTIVITY_VIEW, "fruit", centreAt(TypeTab::ACTIVITY, ActivityIds::FRUIT)};
const GalleryEntry packets{ACTIVITY_VIEW, "red-packets", centreAt(TypeTab::ACTIVITY, ActivityIds::RED_PACKET)};
// The same 29 whose time window startWelfare opens; the two numbers must agree for the event to be
// on.
const GalleryEntry siren{ACTIVITY_VIEW, "siren", centreAt(TypeTab::ACTIVITY, 29)};
const GalleryEntry daySign{"ACTIVITY_DAY_SIGN", showDaySign};

const GalleryEntry allKills{ACTIVITY_BOSS_RECORD, [](Game& game) { showBossRecord(game, false); }};
const GalleryEntry myKills{ACTIVITY_BOSS_RECORD, "mine", [](Game& game) { showBossRecord(game, true); }};
const GalleryEntry online{ONLINE_AWARD, [](Game& game) { showOnline(game, 400, {1}); }};
const GalleryEntry onlineStart{ONLINE_AWARD, "start", [](Game& game) { showOnline(game, 20, {}); }};
const GalleryEntry onlineDone{ONLINE_AWARD, "done", [](Game& game) { showOnline(game, 1000, {1, 2, 3, 4, 5}); }};
const GalleryEntry remind{REMIND_VIEW, [](Game& game) {
                              startWithRecord(game);
                              viewManager->showView(REMIND_VIEW, FundJoinRecord{.endTime = "2025-06-11 21:00:00"});
                          }};
// With startWithRecord no code's run has begun, so the view asks for a code. The redeemRun entry
// opens the same view after startWelfare, which has started one.
const GalleryEntry redeem{NEW_SIGN_VIEW, "input", [](Game& game) {
                              startWithRecord(game);
                              // The help is the web message that each connection fetches.
                              controller<LoginCtrl>()->getCodeStr();
                              // Waits for the value itself and not for a fixed time, so the help
                              // text is in the model before the view opens.
                              game.player.waitFor([] { return modelOf<LoginCtrl>().getCodeStr().has_value(); });
                              viewManager->showView(NEW_SIGN_VIEW);
                              game.player.wait(0.2);
                          }};
const GalleryEntry redeemRun{NEW_SIGN_VIEW, [](Game& game) {
                                 startWelfare(game);
                                 viewManager->showView(NEW_SIGN_VIEW);
                             }};
const GalleryEntry giftWaiting{ACTIVITY_SECOND_REWARD, [](Game& game) { showMorrowGift(game, 5 * 3600 + 754); }};
// One second before the start time, so the gift can be claimed as soon as the view opens.
const GalleryEntry giftReady{ACTIVITY_SECOND_REWARD, "claimable", [](Game& game) { showMorrowGift(game, -1); }};
const GalleryEntry dailyWelfare{DAILY_WELFARE_VIEW, [](Game& game) {
                                    startWelfare(game);
                                    viewManager->showView(DAILY_WELFARE_VIEW);
                                }};
const GalleryEntry comingSoon{DAILY_WELFARE_VIEW, "bind", [](Game& game) {
                                  startWelfare(game);
                                  viewManager->showView(DAILY_WELFARE_VIEW);
                                  game.player.tap("welfareTab4/select_btn");
                              }};

}  // namespace
}  // namespace reef::test
