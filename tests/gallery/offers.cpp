#include "app/models/seven_day/seven_day_model.h"
#include "app/protocol/shop.h"
#include "app/views/week_gift/week_confirm_params.h"
#include "gallery/gallery.h"
#include "server/welfare_service.h"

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
    game.server.feature<server::WelfareService>().welfareOf(game.role().id).calendar.list = std::move(days);
    viewManager->showView(SEVEN_LOGIN);
}

const GalleryEntry calendar{SEVEN_LOGIN, [](Game& game) {
                                openCalendar(game, {{1, Login::GOT, Charge::TIME_OUT, 0},
                                                    {2, Login::GOT, Charge::GOT, 50},
                                                    {3, Login::GET, Charge::CAN_NOT, 30}});
                            }};
const GalleryEntry calendarDone{SEVEN_LOGIN, "claimable", [](Game& game) {
                                    openCalendar(game, {{1, Login::GET, Charge::GET, 128}});
                                }};
void openWeeklyPacks(Game& game, msg::shop::GiftInfo bought) {
    game.server.game().replaceReply(M_Shop.getGiftInfoList, bought);
    game.startConnected();
    viewManager->showView(WEEKGIFT_VIEW);
}

const GalleryEntry weeklyPacks{WEEKGIFT_VIEW, [](Game& game) { openWeeklyPacks(game, {{{1, 3}, {2, 6}}}); }};
const GalleryEntry noWeeklyPack{WEEKGIFT_VIEW, "none", [](Game& game) { openWeeklyPacks(game, {}); }};
const GalleryEntry weeklyConfirm{WEEK_GIFT_CONFIRM_VIEW, [](Game& game) {
                                     game.startConnected();
                                     viewManager->showView(WEEK_GIFT_CONFIRM_VIEW,
                                                           WeekConfirmParams{{.shopIndex = 403}});
                                 }};
const GalleryEntry firstRecharge{FIRST_RECHARGE_VIEW, [](Game& game) { openOffer(game, FIRST_RECHARGE_VIEW); }};
const GalleryEntry monthCard{MONTH_CARD_VIEW, [](Game& game) { openOffer(game, MONTH_CARD_VIEW); }};
const GalleryEntry luckyGift{LUCKY_GIFT_VIEW, [](Game& game) { openOffer(game, LUCKY_GIFT_VIEW); }};

}  // namespace
}  // namespace reef::test
