#pragma once

#include <map>

#include "app/protocol/activity.h"
#include "app/protocol/coupon.h"
#include "app/protocol/treasure_bowl.h"
#include "server/feature.h"

namespace reef::server {

/// A role's state in the activities that paying feeds. As made, nothing has been earned in any of them.
struct RechargeState {
    /// Made from the start, so that its offer does not meet a player who runs out of gold.
    bool smallCharge = true;
    msg::activity::RollInfo roll{.needCharge = 30};
    msg::treasure_bowl::Info bowl{.leftGold = 1000000, .needCharge = 50};
    msg::coupon::Info cards{.needCharge = 20};

    static void forEachField(auto& self, auto&& visit) {
        visit("smallCharge", self.smallCharge);
        visit("roll", self.roll);
        visit("bowl", self.bowl);
        visit("cards", self.cards);
    }
};

/// Tells of the first charges, the recharge wheel, the treasure bowl and the scratch cards.
class RechargeService : public Feature {
public:
    explicit RechargeService(LocalServer& server);

    RechargeState& stateOf(RoleId role) { return states_[role]; }
    /// Gives rolls of the wheel, and tells the client.
    void addRolls(RoleId role, int rolls);

private:
    std::map<RoleId, RechargeState> states_;
};

}  // namespace reef::server
