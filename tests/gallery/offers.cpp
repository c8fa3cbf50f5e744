/*
 * Describes how to reach the windows of offers and events: login calendar, weekly packs,
 * invitations, return gifts and the activities fed by paying. Helpers named open... put a chosen
 * state into the fake server or its replies, let the game fetch it and show the view; the entries
 * differ mainly in the state they pass. The paid activities share openPaidActivity, which also
 * loads the activity dates. State must be in place before the request that reads it, or the window
 * shows the server's defaults.
 */
#include "app/controllers/activity_ctrl.h"
#include "app/controllers/invite_ctrl.h"
#include "app/error_code.h"
#include "app/models/back_gift/return_award_row.h"
#include "app/models/seven_day/seven_day_model.h"
#include "app/protocol/shop.h"
#include "app/protocol/treasure_bowl.h"
#include "app/utils/lang.h"
#include "app/utils/table.h"
#include "app/views/activity/activity_recharge_disk.h"
#include "app/views/view_manager.h"
#include "app/views/week_gift/week_confirm_params.h"
#include "engine/ui/widget.h"
#include "gallery/gallery.h"
#include "server/recharge_service.h"
#include "server/welfare_service.h"
#include "support/role_record.h"
#include "utils/json.h"

namespace reef::test {
namespace {

void openOffer(Game& game, const ViewKey& key) {
    game.startConnected();
    viewManager->showView(key);
}

using Login = SevenDayModel::LoginAwardState;
using Charge = SevenDayModel::ChargeAwardState;

void openCalendar(Game& game, std::vector<msg::seven_day::Day> days) {
    game.startConnected();
    // Written into the server's own record between connecting and opening the window, so the
    // window finds these days when it asks.
    game.server.feature<server::WelfareService>().welfareOf(game.role().id).calendar.list = std::move(days);
    viewManager->showView(SEVEN_LOGIN);
}

// The three days mix the states of the two prizes: login taken with the paid one timed out, both
// taken, and login ready with the paid one not yet reachable.
const GalleryEntry calendar{SEVEN_LOGIN, [](Game& game) {
                                openCalendar(game, {{1, Login::GOT, Charge::TIME_OUT, 0},
                                                    {2, Login::GOT, Charge::GOT, 50},
                                                    {3, Login::GET, Charge::CAN_NOT, 30}});
                            }};
// GET and GOT differ by one letter: GET is a prize ready to be claimed, GOT one already taken.
// Here both prizes of the single day are ready.
const GalleryEntry calendarDone{SEVEN_LOGIN, "claimable", [](Game& game) {
                                    openCalendar(game, {{1, Login::GET, Charge::GET, 128}});
                                }};
void openWeeklyPacks(Game& game, msg::shop::GiftInfo bought) {
    // Replaced before the start, so that no earlier request can get the server's usual answer.
    game.server.game().replaceReply(M_Shop.getGiftInfoList, bought);
    game.role().gold = 1286400;
    game.role().treasure = 36;
    // The window shows the balances of the player's record.
    startWithRecord(game);
    viewManager->showView(WEEKGIFT_VIEW);
}

// The outer braces are the reply, the next ones its list, and the inner ones two entries of it.
// The entry below passes an empty reply, for a player who has bought nothing.
const GalleryEntry weeklyPacks{WEEKGIFT_VIEW, [](Game& game) { openWeeklyPacks(game, {{{1, 3}, {2, 6}}}); }};
const GalleryEntry noWeeklyPack{WEEKGIFT_VIEW, "none", [](Game& game) { openWeeklyPacks(game, {}); }};
const GalleryEntry weeklyConfirm{WEEK_GIFT_CONFIRM_VIEW, [](Game& game) {
                                     game.startConnected();
                                     // Only the shop index is set; the other fields of the row
                                     // keep their defaults.
                                     viewManager->showView(WEEK_GIFT_CONFIRM_VIEW,
                                                           WeekConfirmParams{{.shopIndex = 403}});
                                 }};
void openInvitation(Game& game, bool invited) {
    game.startConnected();
    auto& web = game.server.web();
    // This flag is the only thing that differs between the callers; the ranking and the orders are
    // the same for all of them.
    web.replaceReply("chkInviteRole", Json::object({{"hasInvite", invited}}));
    // The parse result is dereferenced without a check, so the literal must stay valid JSON. Long,
    // short and Chinese names share the list, with sums falling from 1280 to 36.
    web.replaceReply("getInviteRanking", *Json::parse(R"([{"nickname": "Captain Barnacles", "treasure_sum": 1280},
        {"nickname": "深海里的大白鲨", "treasure_sum": 960}, {"nickname": "Marina", "treasure_sum": 455},
        {"nickname": "Finn", "treasure_sum": 120}, {"nickname": "Old Salt", "treasure_sum": 36}])"));
    // The income is the sum of the listed orders: 50 + 10 + 28 = 88. Keep it so when changing a
    // row. One status is a string and two are numbers, so the reader has to take both forms.
    web.replaceReply("getInviteOrderByRole", *Json::parse(R"({"income": 88, "list": [
        {"id": 7, "treasure_num": 50, "add_time": "2026-12-27 20:14", "status": "2"},
        {"id": 6, "treasure_num": 10, "add_time": "2026-12-26 09:02", "status": 1},
        {"id": 5, "treasure_num": 28, "add_time": "2026-12-20 18:40", "status": 3}]})"));
    // The window opens from the callback, once the status has been answered, which is why the next
    // line waits for it instead of assuming it is there.
    controller<InviteCtrl>()->chkInviteStatus([] { viewManager->showView(INVITE_VIEW); });
    game.player.waitFor(INVITE_VIEW);
}

const GalleryEntry invitation{INVITE_VIEW, [](Game& game) { openInvitation(game, false); }};
// Taps the same second tab as the gift entry below; only the invited flag makes the two pages
// differ.
const GalleryEntry invited{INVITE_VIEW, "invited", [](Game& game) {
                               openInvitation(game, true);
                               game.player.tap("tab_2/tab_btn");
                           }};
const GalleryEntry beInvited{INVITE_VIEW, "gift", [](Game& game) {
                                 openInvitation(game, false);
                                 game.player.tap("tab_2/tab_btn");
                             }};
const GalleryEntry newInviter{INVITE_VIEW, "empty", [](Game& game) {
                                  game.startConnected();
                                  // openInvitation would fill the ranking, so the steps are
                                  // repeated here with an empty one. The other two replies stay as
                                  // the server gives them.
                                  game.server.web().replaceReply("getInviteRanking", Json::array());
                                  controller<InviteCtrl>()->chkInviteStatus([] { viewManager->showView(INVITE_VIEW); });
                                  game.player.waitFor(INVITE_VIEW);
                              }};
const GalleryEntry copied{INVITE_COPY_TIPS_VIEW, [](Game& game) {
                              game.startConnected();
                              viewManager->showView(INVITE_COPY_TIPS_VIEW);
                          }};
const GalleryEntry illustration{ILLUSTRATION_VIEW, [](Game& game) {
                                    game.startConnected();
                                    viewManager->showView(ILLUSTRATION_VIEW);
                                }};
void openReturnGift(Game& game, int status) {
    game.startConnected();
    // The status is the key of a row in the return award table, and that row is handed to the
    // view. A number used here must exist in the table.
    viewManager->showView(BACK_GIFT, _CONFIG<ReturnAwardRow>().at(status));
}

const GalleryEntry returnGift{BACK_GIFT, [](Game& game) { openReturnGift(game, 7); }};
const GalleryEntry smallReturnGift{BACK_GIFT, "small", [](Game& game) { openReturnGift(game, 1); }};
/// Opens a window of the activities that paying feeds, with its activity's dates and the role's state in it.
void openPaidActivity(Game& game, const ViewKey& key, const std::function<void(server::RechargeState&)>& seed) {
    game.startConnected();
    // Runs after the connection and before the dates are asked for, so everything the client
    // fetches from here on already holds the seeded state.
    seed(game.server.feature<server::RechargeService>().stateOf(game.role().id));
    controller<ActivityCtrl>()->getActivityTime();
    // Lets the answer with the activity dates arrive; the window is opened on the assumption that
    // they are known.
    game.player.wait(0.1);
    viewManager->showView(key);
}

void openBowl(Game& game, msg::treasure_bowl::Info bowl) {
    // The parameter must be auto&: with plain auto the lambda would fill a copy and the server
    // would keep its old state. Capturing bowl by reference is fine, as the seed runs before this
    // function returns.
    openPaidActivity(game, BOWL_VIEW, [&](auto& state) { state.bowl = bowl; });
}

// Midway through: three turns used, two left, and 100 more to pay for another.
const GalleryEntry bowl{BOWL_VIEW, [](Game& game) {
                            openBowl(game, {.joinTimes = 3, .leftTimes = 2, .leftGold = 9650000, .needCharge = 100});
                        }};
// All turns used and nothing left to pay.
const GalleryEntry bowlDone{BOWL_VIEW, "done", [](Game& game) {
                                openBowl(game, {.joinTimes = 12, .leftTimes = 0, .leftGold = 120000, .needCharge = 0});
                            }};
const GalleryEntry bowlRefused{BOWL_VIEW, "refused", [](Game& game) {
                                   // Set up before openBowl, which starts the game and sends the
                                   // request. The state passed is empty because the refusal keeps
                                   // it from being shown; the error text is awaited instead.
                                   game.server.game().replyTo(M_TreasureBowl.getInfo).refuse(SystemError::unknown);
                                   openBowl(game, {});
                                   game.player.waitForText(_LANG("BOWL_INFO_FAILED"));
                               }};
void openWheel(Game& game, msg::activity::RollInfo roll) {
    openPaidActivity(game, RECHARGE_DISK, [&](auto& state) { state.roll = roll; });
}

// Two turns left and prizes 4, 1 and 9 won, listed out of order as they might be drawn.
const GalleryEntry wheel{RECHARGE_DISK, [](Game& game) {
                             openWheel(game, {.rollNum = 2, .needCharge = 20, .getIds = {4, 1, 9}});
                         }};
/// The wheel's older page, which no screen opens: in the activity centre's page area, where it would stand.
const GalleryEntry olderWheelPage{"ActivityRechargeDisk", [](Game& game) {
                                      startWithRecord(game);
                                      // Seeded by hand, since openPaidActivity would open a window
                                      // of its own and this page has none.
                                      game.server.feature<server::RechargeService>().stateOf(game.role().id).roll = {
                                          .rollNum = 2, .needCharge = 20, .getIds = {3, 8}};
                                      controller<ActivityCtrl>()->getActivityTime();
                                      // The roll is requested here too, so that the page finds it
                                      // when it is created further down.
                                      controller<ActivityCtrl>()->getRollInfo();
                                      game.player.wait(0.1);
                                      viewManager->showView(ACTIVITY_VIEW);
                                      auto& area = game.player.waitFor(ACTIVITY_VIEW).find<Widget>("pnlContent");
                                      // Hides the pages that are there already. It has to run
                                      // before addChild, or the new page would be hidden along
                                      // with them.
                                      for (const auto& page : area.children()) page->setVisible(false);
                                      // The page is built from the same table row as the activity
                                      // it belongs to.
                                      const ActivityRow& row =
                                          _CONFIG<ActivityRow>().at(ActivityConst::ActivityIds::RECHARGE_DISK);
                                      auto& page = area.addChild(create<ActivityRechargeDisk>(row));
                                      // The name equals the key of this entry, so the page can be
                                      // found by it.
                                      page.setName("ActivityRechargeDisk");
                                      // The middle of the area: for a size of 800 by 600 this is
                                      // 400, 300. It is computed from the area so that it follows
                                      // a change of layout.
                                      page.setPosition({area.size().width / 2, area.size().height / 2});
                                  }};
// All twelve prizes are won. Turns and the amount still to pay are left at their defaults.
const GalleryEntry wheelOver{RECHARGE_DISK, "over", [](Game& game) {
                                 openWheel(game, {.getIds = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}});
                             }};
void openCards(Game& game, msg::coupon::Info cards) {
    openPaidActivity(game, COUPON_VIEW, [&](auto& state) { state.cards = cards; });
}

// A round in progress, with three turns left, 20 still to pay and four cards already listed, next
// to the states of four awards.
const GalleryEntry scratchCards{COUPON_VIEW, [](Game& game) {
                                    openCards(game, {.leftTimes = 3,
                                                     .needCharge = 20,
                                                     .cards = {{2, 1}, {5, 3}, {7, 1}, {11, 4}},
                                                     .awardStates = {{1, 2}, {3, 1}, {4, 1}, {5, 1}}});
                                }};
const GalleryEntry scratchPrizes{
    COUPON_PRIZE, [](Game& game) {
        game.startConnected();
        // Written straight into the role's state. This window needs no activity dates, so it skips
        // openPaidActivity. The second prize is dated 3600 after the first, which gives two
        // different times.
        game.server.feature<server::RechargeService>().stateOf(game.role().id).cardPrizes = {
            {game.say({"8000金币", "8000 Gold"}), Game::START_TIME, 2},
            {game.say({"疾风连射", "Gatling"}), Game::START_TIME + 3600, 1}};
        viewManager->showView(COUPON_PRIZE);
    }};
void openRechargeEvents(Game& game, int paid) {
    // Ignores the state it is handed and reports a payment to the service instead, so the server
    // works out the progress by its own rules and the numbers agree with each other.
    openPaidActivity(game, RECHARGE_ACTIVITY,
                     [&](auto&) { game.server.feature<server::RechargeService>().recharged(game.role().id, paid); });
}

// A settle time of its own is set here, unlike for the cumulative tab below.
const GalleryEntry rechargeEvents{
    RECHARGE_ACTIVITY, [](Game& game) { openRechargeEvents(game, 320); }, {.settleTime = 1.5}};
// Pays 1200 instead of 320, so more of the steps on the second tab are reached.
const GalleryEntry rechargeEventsClaimed{RECHARGE_ACTIVITY, "cumulative", [](Game& game) {
                                             openRechargeEvents(game, 1200);
                                             game.player.tap("tab_2");
                                         }};
// This window and the two after it are shown with the server's default state; nothing is seeded
// for them.
const GalleryEntry firstRecharge{FIRST_RECHARGE_VIEW, [](Game& game) { openOffer(game, FIRST_RECHARGE_VIEW); }};
const GalleryEntry monthCard{MONTH_CARD_VIEW, [](Game& game) { openOffer(game, MONTH_CARD_VIEW); }};
const GalleryEntry luckyGift{LUCKY_GIFT_VIEW, [](Game& game) { openOffer(game, LUCKY_GIFT_VIEW); }};

}  // namespace
}  // namespace reef::test
