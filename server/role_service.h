#pragma once

#include <map>
#include <string>

#include "app/protocol/role.h"
#include "server/feature.h"
#include "server/kept_map.h"

namespace reef::server {

/// What the player record holds beyond the `Role`.
struct Profile {
    /// JSON text that belongs to the client.
    std::string settings;
    int chargeNum = 0;
    /// A row of `return_award_config` that waits to be claimed, or 0.
    int returnStatus = 0;
    /// Unix seconds of the last login that asked for the return status, or 0 before the first.
    std::int64_t lastSeen = 0;
    bool mayClaimPackageAward = false;
    std::int64_t nextFreeGold = 0;
    /// The gun levels fired towards each skill and towards the gold gun's next card, and the cards not yet collected.
    std::int64_t frozenCharge = 0;
    std::int64_t critCharge = 0;
    std::int64_t sliceCharge = 0;
    std::int64_t energy = 0;
    int energyCards = 0;

    static void forEachField(auto& self, auto&& visit) {
        visit("settings", self.settings);
        visit("chargeNum", self.chargeNum);
        visit("returnStatus", self.returnStatus);
        visit("lastSeen", self.lastSeen);
        visit("mayClaimPackageAward", self.mayClaimPackageAward);
        visit("nextFreeGold", self.nextFreeGold);
        visit("frozenCharge", self.frozenCharge);
        visit("critCharge", self.critCharge);
        visit("sliceCharge", self.sliceCharge);
        visit("energy", self.energy);
        visit("energyCards", self.energyCards);
    }
};

/// The player record and the player's own requests. A new role starts rich, with the guns of all three skills.
class RoleService : public Feature {
public:
    static constexpr std::int64_t STARTING_GOLD = 500000;
    /// The gun levels that charge a skill, and that earn a card with the gold gun's energy.
    static constexpr std::int64_t SKILL_CHARGE = 2000;
    static constexpr std::int64_t ENERGY_STEP = 5000;

    explicit RoleService(LocalServer& server);

    /// For a change: a role that has none is given one.
    Profile& profileOf(RoleId role) { return profiles_[role]; }
    /// For a read, which makes nothing: a role that has none yet reads the one that it would be given.
    const Profile& profileSeen(RoleId role) const;
    static bool hasEnergy(const Role& role);

private:
    msg::role::RoleInfo record(Role& role, RoleId);
    Reply<> changeLook(Role& role, const msg::role::Look& look);
    Reply<> collectEnergyCards(Role& role);
    Reply<> claimPackageAward(Role& role, int versionCode);
    /// Marks a player who comes back after a long absence as returning.
    int returnStatus(Role& role);
    Reply<> claimReturnGift(Role& role);
    Reply<msg::role::FreeGold> claimFreeGold(Role& role);
    int secondsToFreeGold(Role& role);

    KeptMap<RoleId, Profile> profiles_;
};

}  // namespace reef::server
