#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "msg/common.h"
#include "msg/role.h"
#include "server/feature.h"
#include "server/hook.h"
#include "server/kept_map.h"

namespace reef::server {

/// Every change of a role's gold, cards and guns, together with the push that tells its client.
class Wallet : public Feature {
public:
    using Awards = std::vector<msg::common::Award>;
    /// Whether the wallet tells the client of a gun made the player's for good, or the caller's own push does.
    enum class GunNews { PUSH, CALLER_TELLS };

    explicit Wallet(LocalServer& server);

    /// Every change of a balance of gold or cards comes here, a room's shots and catches too, which tell of it
    /// themselves. A negative amount debits. False, and no change, when the balance has too little, or cannot hold that
    /// much more: a sum beyond the saved records' bound would make the state unreadable at the next start.
    static bool addTo(std::int64_t& balance, std::int64_t amount);
    /// The same for the role's gold, with the pushes that tell of it.
    bool addGold(Role& role, std::int64_t amount);
    bool addTreasure(Role& role, std::int64_t amount);
    /// For `seconds`, which add to any that are left, or for good when that is 0.
    void addGun(Role& role, int gunId, std::int64_t seconds = 0, GunNews news = GunNews::PUSH);
    void grant(Role& role, const Awards& awards, GunNews news = GunNews::PUSH);
    /// The same for a list of awards in a table.
    void grant(Role& role, const Json& awards, GunNews news = GunNews::PUSH);
    /// Whether the role's balances can hold all the gold and cards of those awards.
    bool canGrant(const Role& role, const Json& awards) const;

    /// Makes no record for a role that has none.
    const std::vector<msg::role::TimedGun>& timedGuns(RoleId role) const;

    /// After the role's client has been told of its new gold.
    Hook<Role&> goldChanged;

private:
    void endTimedGuns();

    KeptMap<RoleId, std::vector<msg::role::TimedGun>> timedGuns_;
};

}  // namespace reef::server
