#pragma once

#include <map>
#include <vector>

#include "app/protocol/activity.h"
#include "app/protocol/coupon.h"
#include "app/protocol/treasure_bowl.h"
#include "server/feature.h"
#include "server/kept_map.h"

namespace reef::server {

/// What a role has paid towards the daily or the cumulative recharge, and which of its cards it has claimed.
struct RechargeCards {
    /// Midnight of the day, or the start of the cycle, that `price` belongs to.
    std::int64_t since = 0;
    int price = 0;
    std::vector<int> claimed;

    static void forEachField(auto& self, auto&& visit) {
        visit("since", self.since);
        visit("price", self.price);
        visit("claimed", self.claimed);
    }
};

/// A role's state in the activities that paying feeds. As made, nothing has been earned in any of them.
struct RechargeState {
    bool smallCharge = false;
    msg::activity::RollInfo roll{.needCharge = 30};
    msg::treasure_bowl::Info bowl{.leftGold = 1000000, .needCharge = 20};
    /// Yuan paid since the bowl began.
    int bowlPaid = 0;
    msg::coupon::Info cards{.needCharge = 20};
    std::vector<msg::common::PrizeRecord> cardPrizes;
    RechargeCards daily;
    RechargeCards round;

    static void forEachField(auto& self, auto&& visit) {
        visit("smallCharge", self.smallCharge);
        visit("roll", self.roll);
        visit("bowl", self.bowl);
        visit("bowlPaid", self.bowlPaid);
        visit("cards", self.cards);
        visit("cardPrizes", self.cardPrizes);
        visit("daily", self.daily);
        visit("round", self.round);
    }
};

/// The first charges, and the activities whose rolls, joins, cards and rewards are earned by paying: the recharge
/// wheel, the treasure bowl, the scratch cards and the daily and cumulative recharge.
class RechargeService : public Feature {
public:
    explicit RechargeService(LocalServer& server);

    RechargeState& stateOf(RoleId role) { return states_[role]; }
    /// Gives rolls of the wheel, and tells the client.
    void addRolls(RoleId role, int rolls);
    /// Counts a payment into every activity that it feeds.
    void recharged(RoleId role, int yuan);

private:
    Reply<std::int32_t> rollDisk(Role& role);
    Reply<std::int64_t> joinBowl(Role& role);
    Reply<std::int32_t> openCard(Role& role, int position);
    ErrorCode claimCardAward(Role& role, int slot);
    msg::activity::RechargeInfo rechargeInfo(RoleId role, bool daily);
    ErrorCode claimRechargeCard(Role& role, bool daily, int cardId);

    /// The counting of the daily recharge starts at midnight, that of the cumulative one with its cycle.
    RechargeCards& cardsOf(RoleId role, bool daily);
    void earnBowlJoins(RechargeState& state) const;
    static void earn(int yuan, int price, int& left, int& needCharge, int cap);

    KeptMap<RoleId, RechargeState> states_;
};

}  // namespace reef::server
