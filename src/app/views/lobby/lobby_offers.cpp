/*
 * Decides which windows open unasked over the lobby. `start` sends the requests, tries the
 * small-charge offer at once and then listens, so later decisions follow from model events. Each
 * handler checks its own conditions and opens its view directly. The listeners and the delayed
 * opening belong to the lobby's scope.
 */
#include "app/views/lobby/lobby_offers.h"

#include "app/controllers/activity_ctrl.h"
#include "app/controllers/fund_ctrl.h"
#include "app/controllers/login_ctrl.h"
#include "app/controllers/role_ctrl.h"
#include "app/global.h"
#include "app/views/view_manager.h"
#include "engine/base/error.h"
#include "engine/system/key_value_store.h"

namespace reef {
namespace {

constexpr std::int64_t LOW_GOLD = 1000;
constexpr double MORROW_GIFT_DELAY = 0.1;
/// Set once the next-day gift has been offered; the login screen clears it.
constexpr const char* MORROW_GIFT_OFFERED = "isLoadMainRoom";

}  // namespace

void LobbyOffers::start() {
    controller<ActivityCtrl>()->getMorrowGiftInfo();
    controller<LoginCtrl>()->getRoleLuckyRounds(modelOf<RoleCtrl>().getRoleId());
    // An offer that cannot open must not take the lobby with it.
    guarded(handleUpdateSmallCharge);

    ActivityModel& activity = modelOf<ActivityCtrl>();
    // The same check runs again on each update, so the offer can also open later in the lobby's
    // life.
    lobby_.listen(activity, ActivityModel::EVENT_UPDATE_SMALL_CHARGE, handleUpdateSmallCharge);
    lobby_.listen(activity, ActivityModel::EVENT_MORROWGIFT, [this](const auto&) { handleUpdateScondReward(); });
    lobby_.listen(modelOf<LoginCtrl>(), LoginModel::EVENT_LUCKY_ROUNDS, handleUpdateLuckRounds);
    lobby_.listen(modelOf<FundCtrl>(), FundModel::EVENT_OPEN_AWARD, [](const msg::fund::UnreadEntry& win) {
        viewManager->showView(CONGRATULATION_VIEW, CongratulationParams{.round = win.round, .name = win.goodsName});
    });
}

void LobbyOffers::handleUpdateSmallCharge() {
    if (global().isGoogle() || global().isYinni() || modelOf<ActivityCtrl>().isSmallFirstCharge()) return;
    // The limit itself is not low: 999 gold opens the gift and 1000 does not.
    if (modelOf<RoleCtrl>().getGold() < LOW_GOLD) viewManager->showView(LUCKY_GIFT_VIEW);
}

void LobbyOffers::handleUpdateScondReward() {
    if (hidesExchange_ || keyValueStore().getBool(MORROW_GIFT_OFFERED)) return;
    if (!modelOf<ActivityCtrl>().isMorrowGiftPending()) return;
    // Set before the delay, not when the window opens, so a second event within that tenth of a
    // second finds the flag and does not open another window.
    keyValueStore().setBool(MORROW_GIFT_OFFERED, true);
    lobby_.after(MORROW_GIFT_DELAY, [] { viewManager->showView(ACTIVITY_SECOND_REWARD); });
}

void LobbyOffers::handleUpdateLuckRounds(const Json& rounds) {
    // The size check must come before `rounds[0]` is read below. Only the first round is shown,
    // however many there are.
    if (rounds.size() == 0 || modelOf<RoleCtrl>().isBindPhone() || global().isGoogle()) return;
    viewManager->showView(REMIND_VIEW, FundJoinRecord::fromJson(rounds[0]));
}

}  // namespace reef
