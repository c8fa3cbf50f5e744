#pragma once

#include <map>

#include "server/feature.h"
#include "server/kept_map.h"

namespace reef::server {

/// The blessing: each bless costs treasure cards, pays 20000 gold and adds the item's `luck` (in millionths) to the
/// role's luck with it; by the item's `rate` in millionths a bless wins the item at once. Full luck is claimed.
class BlessingGame : public Feature {
public:
    static constexpr int FULL_LUCK = 1000000;

    explicit BlessingGame(LocalServer& server);

    void setLuck(RoleId role, int item, int luck) { luck_[role][item] = luck; }

private:
    Reply<int> bless(Role& role, int item);
    ErrorCode claim(Role& role, int item);
    void grantItem(Role& role, const Json& row);

    KeptMap<RoleId, std::map<int, int>> luck_;
};

}  // namespace reef::server
