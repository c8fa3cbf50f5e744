/*
 * Changes a role's gold, treasure and guns, and pushes the news of it to the client. Both balances
 * change through one checked sum, so a refused amount leaves the balance as it was and pushes
 * nothing. `role.guns` lists the guns a role has, lent ones included, while `timedGuns_` holds the
 * end of each lent one; a repeating task takes a gun out of both when its time is up.
 */
#include "server/wallet.h"

#include <algorithm>
#include <optional>

#include "app/models/catalogues.h"
#include "app/protocol/role.h"
#include "server/record_json.h"

namespace reef::server {
namespace {

constexpr int DEFAULT_GUN = 1;
constexpr int GOLD_GUN = 7;

const FeatureRegistration<Wallet> registration;

/// A balance with an amount added, or none when it would fall below 0 or beyond what a balance can hold: a sum
/// that wrapped round would read as a debit, or as a grant of nothing, and one beyond the saved records' bound would
/// make the state unreadable at the next start.
std::optional<std::int64_t> sumOf(std::int64_t balance, std::int64_t amount) {
    std::int64_t sum = 0;
    // With a balance of 5, an amount of -5 gives 0 and passes, while -8 gives -3 and is refused.
    if (__builtin_add_overflow(balance, amount, &sum) || sum < 0 || sum > MOST_AMOUNT) return std::nullopt;
    return sum;
}

}  // namespace

Wallet::Wallet(LocalServer& server) : Feature(server) {
    keep("timedGuns", timedGuns_);
    every(1, [this] { endTimedGuns(); });
}

bool Wallet::addTo(std::int64_t& balance, std::int64_t amount) {
    const auto sum = sumOf(balance, amount);
    if (!sum) return false;
    balance = *sum;
    return true;
}

bool Wallet::addGold(Role& role, std::int64_t amount) {
    if (!addTo(role.gold, amount)) return false;
    push(role.id, M_Role.handleGoldUpdate, role.gold);
    goldChanged(role);
    return true;
}

bool Wallet::addTreasure(Role& role, std::int64_t amount) {
    if (!addTo(role.treasure, amount)) return false;
    push(role.id, M_Role.handleTreasureUpdate, role.treasure);
    return true;
}

// Adds the awards up on copies, as `grant` would, since awards that fit singly may not fit
// together: at 10 below the bound, two of 6 gold are refused. `grant` skips a sum that does not
// fit without telling, so this has to be asked first.
bool Wallet::canGrant(const Role& role, const Json& awards) const {
    Awards list;
    readRecord(awards, list);
    std::optional<std::int64_t> gold = role.gold;
    std::optional<std::int64_t> treasure = role.treasure;
    for (const auto& award : list) {
        if (award.goodsId == GoodsId::GOLD && gold) gold = sumOf(*gold, award.amount);
        if (award.goodsId == GoodsId::TREASURE && treasure) treasure = sumOf(*treasure, award.amount);
    }
    return gold && treasure;
}

const std::vector<msg::role::TimedGun>& Wallet::timedGuns(RoleId role) const {
    // A shared empty list, so that the reference outlives the call and a role without an entry
    // gets none.
    static const std::vector<msg::role::TimedGun> none;
    const auto found = timedGuns_.find(role);
    return found != timedGuns_.end() ? found->second : none;
}

void Wallet::addGun(Role& role, int gunId, std::int64_t seconds, GunNews news) {
    auto& timed = timedGuns_[role.id];
    const auto lent = std::ranges::find(timed, gunId, &msg::role::TimedGun::gunId);
    const bool owned = std::ranges::count(role.guns, gunId) > 0;
    if (!owned) role.guns.push_back(gunId);
    // Zero seconds means for good: the end is erased, or `endTimedGuns` would still take the gun
    // away.
    if (seconds == 0) {
        const bool wasLent = lent != timed.end();
        if (wasLent) timed.erase(lent);
        if ((!owned || wasLent) && news == GunNews::PUSH) {
            push(role.id, M_Role.handleGetActivityGun, {.gunId = gunId, .endSec = GUN_FOR_GOOD});
        }
    } else if (!owned || lent != timed.end()) {
        // A new loan counts from now, a running one from its end: 100 seconds left and 3600 more
        // make 3700. A gun owned for good never gets here, so it gains no end.
        auto& gun = lent != timed.end() ? *lent : timed.emplace_back(msg::role::TimedGun{gunId, now()});
        gun.endSec += seconds;
        push(role.id, M_Role.handleGetActivityGun, gun);
    }
    if (gunId == GOLD_GUN) push(role.id, M_Role.handleGetGoldGun);
}

void Wallet::grant(Role& role, const Awards& awards, GunNews news) {
    for (const auto& award : awards) {
        if (award.goodsId == GoodsId::GOLD) addGold(role, award.amount);
        if (award.goodsId == GoodsId::TREASURE) addTreasure(role, award.amount);
        if (award.gunId != 0) addGun(role, award.gunId, award.time, news);
    }
}

void Wallet::grant(Role& role, const Json& awards, GunNews news) {
    Awards list;
    readRecord(awards, list);
    grant(role, list, news);
}

void Wallet::endTimedGuns() {
    for (auto& [roleId, guns] : timedGuns_) {
        Role& role = roles().at(roleId);
        std::erase_if(guns, [&](const msg::role::TimedGun& gun) {
            if (gun.endSec > now()) return false;
            std::erase(role.guns, gun.gunId);
            // A role must not go on holding a gun that has just left its list.
            if (role.gun == gun.gunId) role.gun = DEFAULT_GUN;
            push(role.id, M_Role.handleActivityGunEnd, gun.gunId);
            return true;
        });
    }
}

}  // namespace reef::server
