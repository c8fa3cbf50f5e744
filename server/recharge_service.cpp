/*
 * Turns payments into rolls, joins, scratch cards and claimable rewards, and lets a role spend
 * them through the handlers that the constructor binds. A payment enters at `recharged`, which
 * raises the counters in the role's `RechargeState`; the handlers later lower those counters, draw
 * a result and pay it through `Wallet`. All the activities share that one state per role. The
 * daily and cumulative totals go through `cardsOf`, which starts them afresh when their period has
 * changed, so no timer is needed here.
 */
#include "server/recharge_service.h"

#include <algorithm>

#include "app/error_code.h"
#include "app/models/activity/activity_const.h"
#include "app/models/activity/scratch_cards.h"
#include "server/calendar.h"
#include "server/draws.h"
#include "server/invite_service.h"
#include "server/role_service.h"
#include "server/wallet.h"
#include "server/welfare_service.h"

namespace reef::server {
namespace {

using ActivityConst::Status;
using SlotState = ScratchCards::CouponSlotState;

// Sectors are numbered 1 to 12, and the same number looks up the award in `recharge_disk_config`.
constexpr int WHEEL_SECTORS = 12;
// `RechargeState` starts its `needCharge` fields at these same prices, 30 and 20, so the first
// roll or card costs what later ones do. Change them together.
constexpr int YUAN_A_ROLL = 30;
constexpr int YUAN_A_CARD = 20;
constexpr int CARD_PICTURES = 4;
/// The bowl's gun, given with its very last join.
constexpr int BOWL_GUN = 11;
/// Both recharge activities run for a week from this moment, pause for one, and so on.
constexpr std::int64_t RECHARGE_CYCLE_START = 1462723200;
constexpr std::int64_t RECHARGE_CYCLE = 14 * 24 * 3600;

const FeatureRegistration<RechargeService> registration;

// Gives how often `value` occurs, not where it stands: 0 means absent, which is all that callers
// test.
int positionOf(const std::vector<int>& values, int value) {
    return static_cast<int>(std::ranges::count(values, value));
}

}  // namespace

RechargeService::RechargeService(LocalServer& server) : Feature(server) {
    keep("rechargeActivities", states_);
    // Read from the role's profile, whereas the small charge below is a flag in this feature's own
    // state.
    on(M_Role.getFirstChargeInfo,
       [this](Role& role) { return feature<RoleService>().profileSeen(role.id).chargeNum > 0 ? 1 : 0; });
    on(M_Role.getSmallChargeInfo, [this](Role& role) { return stateOf(role.id).smallCharge ? 1 : 0; });
    on(M_Activity.getRollInfo, [this](Role& role) { return stateOf(role.id).roll; });
    on(M_Activity.rollDisk, &RechargeService::rollDisk);
    on(M_TreasureBowl.getInfo, [this](Role& role) { return stateOf(role.id).bowl; });
    on(M_TreasureBowl.join, &RechargeService::joinBowl);
    on(M_Coupon.getInfo, [this](Role& role) { return stateOf(role.id).cards; });
    on(M_Coupon.openCard, &RechargeService::openCard);
    on(M_Coupon.getAward, &RechargeService::claimCardAward);
    on(M_Coupon.getPrizes, [this](Role& role) { return msg::coupon::Prizes{stateOf(role.id).cardPrizes}; });
    on(M_Activity.getDailyRechargeInfo, [this](Role& role) { return rechargeInfo(role.id, true); });
    on(M_Activity.getRoundRechargeInfo, [this](Role& role) { return rechargeInfo(role.id, false); });
    on(M_Activity.getDailyRechargeAward, [this](Role& role, int id) { return claimRechargeCard(role, true, id); });
    on(M_Activity.getRoundRechargeAward, [this](Role& role, int id) { return claimRechargeCard(role, false, id); });
}

// Leaves `needCharge` alone and applies no cap, unlike rolls that are paid for.
void RechargeService::addRolls(RoleId role, int rolls) {
    stateOf(role).roll.rollNum += rolls;
    push(role, M_Activity.handleRollInfoUpdate, stateOf(role).roll);
}

void RechargeService::recharged(RoleId role, int yuan) {
    if (yuan <= 0) return;
    RechargeState& state = stateOf(role);
    auto& roll = state.roll;
    // Sectors already won count against the cap, so rolls in hand and sectors won together earn no
    // more than 12 by paying.
    earn(yuan, YUAN_A_ROLL, roll.rollNum, roll.needCharge, WHEEL_SECTORS - static_cast<int>(roll.getIds.size()));
    push(role, M_Activity.handleRollInfoUpdate, roll);
    state.bowlPaid += yuan;
    earnBowlJoins(state);
    auto& cards = state.cards;
    earn(yuan, YUAN_A_CARD, cards.leftTimes, cards.needCharge,
         ScratchCards::COUPON_CARDS - static_cast<int>(cards.cards.size()));
    cardsOf(role, true).price += yuan;
    cardsOf(role, false).price += yuan;
    feature<WelfareService>().recharged(role, yuan);
    feature<InviteService>().recharged(role, yuan);
}

// `needCharge` is what is still to pay for the next one, and the surplus carries over. At a price
// of 30 with 30 to go, paying 70 leaves -40, then two rounds of the loop give 2 rolls and 20 still
// to pay.
void RechargeService::earn(int yuan, int price, int& left, int& needCharge, int cap) {
    // Zero marks a counter that reached its cap: later payments add nothing to it.
    if (needCharge <= 0) return;
    needCharge -= yuan;
    while (needCharge <= 0 && left < cap) {
        ++left;
        needCharge += price;
    }
    // Drops any surplus, which may still be negative if the cap ended the loop.
    if (left >= cap) needCharge = 0;
}

// Works the joins out again from the total paid instead of adding to them: with 3 steps reached
// and 1 join used, 2 are left. Looking up `earned + 1` needs steps numbered from 1 with rising
// amounts; past the last one `needCharge` becomes 0.
void RechargeService::earnBowlJoins(RechargeState& state) const {
    const auto& ladder = table("treasure_config");
    int earned = 0;
    for (const Json& step : ladder) earned += step["amount"].asInt() <= state.bowlPaid ? 1 : 0;
    auto& bowl = state.bowl;
    bowl.leftTimes = earned - bowl.joinTimes;
    const Json* next = ladder.find(earned + 1);
    bowl.needCharge = next != nullptr ? (*next)["amount"].asInt() - state.bowlPaid : 0;
}

Reply<std::int32_t> RechargeService::rollDisk(Role& role) {
    auto& roll = stateOf(role.id).roll;
    if (roll.rollNum <= 0) return ActivityError::noRollNum;
    // Draws without replacement: only sectors not yet won are in the pick.
    std::vector<int> left;
    for (int sector = 1; sector <= WHEEL_SECTORS; ++sector) {
        if (positionOf(roll.getIds, sector) == 0) left.push_back(sector);
    }
    if (left.empty()) return ActivityError::diskNoNum;
    const int sector = random().pick(left);
    --roll.rollNum;
    roll.getIds.push_back(sector);
    feature<Wallet>().grant(role, Json::array({table("recharge_disk_config").at(sector)["award"]}));
    push(role.id, M_Activity.handleRollInfoUpdate, roll);
    return sector;
}

Reply<std::int64_t> RechargeService::joinBowl(Role& role) {
    auto& bowl = stateOf(role.id).bowl;
    if (bowl.leftTimes <= 0) return TreasureBowlError::notLeftTimes;
    // Joins already made choose the step, so this must be read before `joinTimes` goes up.
    const Json& step = table("treasure_config").at(bowl.joinTimes + 1);
    const std::int64_t gold =
        std::min<std::int64_t>(bowl.leftGold, random().between(step["min"].asInt(), step["max"].asInt()));
    ++bowl.joinTimes;
    --bowl.leftTimes;
    bowl.leftGold -= gold;
    feature<Wallet>().addGold(role, gold);
    // No join left and nothing more to pay towards means the ladder is finished.
    if (bowl.leftTimes <= 0 && bowl.needCharge == 0) feature<Wallet>().addGun(role, BOWL_GUN);
    return gold;
}

Reply<std::int32_t> RechargeService::openCard(Role& role, int position) {
    auto& info = stateOf(role.id).cards;
    if (position < 1 || position > ScratchCards::COUPON_CARDS) return CouponError::cannotGet;
    if (std::ranges::any_of(info.cards, [&](const auto& card) { return card.pos == position; }))
        return CouponError::isOpen;
    if (info.leftTimes <= 0) return CouponError::notLeftTimes;
    const int picture = random().between(1, CARD_PICTURES);
    --info.leftTimes;
    info.cards.push_back({position, picture});
    // Counted after the new card is added. Each opening raises one picture's count by exactly 1,
    // so the equality test below cannot skip a slot's number: the third card of picture 2 unlocks
    // the slot with type 2 and num 3.
    const auto count = std::ranges::count(info.cards, picture, &msg::coupon::Card::type);
    for (const Json& slot : table("coupon_award")) {
        const int index = slot["id"].asInt();
        const bool known = std::ranges::any_of(info.awardStates, [&](const auto& s) { return s.index == index; });
        if (!known && slot["type"].asInt() == picture && slot["num"].asInt() == count)
            info.awardStates.push_back({index, SlotState::CLAIMABLE});
    }
    return picture;
}

ErrorCode RechargeService::claimCardAward(Role& role, int slot) {
    RechargeState& state = stateOf(role.id);
    const auto entry = std::ranges::find(state.cards.awardStates, slot, &msg::coupon::Slot::index);
    if (entry == state.cards.awardStates.end()) return CouponError::cannotGet;
    if (entry->state == SlotState::CLAIMED) return CouponError::hadGot;
    // Marked before the grant, so a second claim of the slot gets `hadGot`.
    entry->state = SlotState::CLAIMED;
    const Json& row = table("coupon_award").at(slot);
    feature<Wallet>().grant(role, Json::array({row["award"]}));
    // Named as the game's own texts name it, as every draw's record is.
    state.cardPrizes.push_back({.goodsName = feature<Draws>().nameOf(row["content"]), .time = now(), .status = 2});
    return SystemError::success;
}

RechargeCards& RechargeService::cardsOf(RoleId role, bool daily) {
    RechargeCards& cards = daily ? stateOf(role).daily : stateOf(role).round;
    // The cumulative period starts at the last whole multiple of 14 days: 20 days after the first
    // start, the remainder is 6 days, so `since` is day 14.
    const std::int64_t since = daily ? midnight(clock()) : now() - (now() - RECHARGE_CYCLE_START) % RECHARGE_CYCLE;
    // A new period clears the total and the claims together, even when the caller only reads;
    // rewards left unclaimed go with them.
    if (cards.since != since) cards = {.since = since};
    return cards;
}

msg::activity::RechargeInfo RechargeService::rechargeInfo(RoleId role, bool daily) {
    const RechargeCards& cards = cardsOf(role, daily);
    msg::activity::RechargeInfo info{.price = cards.price};
    for (const Json& row : table(daily ? "daily_recharge" : "cumulate_recharge")) {
        const int id = row["id"].asInt();
        // Claimed is tested first, since a claimed card's price is still reached.
        info.status.push_back(positionOf(cards.claimed, id) > 0        ? Status::HAVE_RECEIVE
                              : cards.price >= row["recharge"].asInt() ? Status::CAN_RECEIVE
                                                                       : Status::NOT_RECEIVE);
    }
    return info;
}

ErrorCode RechargeService::claimRechargeCard(Role& role, bool daily, int cardId) {
    const Json* row = table(daily ? "daily_recharge" : "cumulate_recharge").find(cardId);
    if (row == nullptr) return ActivityError::canNotGet;
    const auto status = rechargeInfo(role.id, daily).status;
    // The statuses stand in table order, so this index needs row ids that run from 1 without gaps.
    if (status.at(static_cast<std::size_t>(cardId - 1)) != Status::CAN_RECEIVE) return ActivityError::canNotGet;
    cardsOf(role.id, daily).claimed.push_back(cardId);
    feature<Wallet>().grant(role, Json::array({(*row)["award"]}));
    return SystemError::success;
}

}  // namespace reef::server
