/*
 * Settles a spin in a fixed order: use up a free spin or charge gold, draw the reels, then pay.
 * Free spins are counted per role and day without a timer: today() resets a stale count when it is
 * next read, so both requests reach the count through it.
 */
#include <map>

#include "app/error_code.h"
#include "app/global.h"
#include "app/protocol/fruit.h"
#include "server/calendar.h"
#include "server/draws.h"
#include "server/kept_map.h"
#include "server/wallet.h"

namespace reef::server {
namespace {

constexpr int FREE_SPINS_A_DAY = 3;
constexpr int REELS = 3;

/// The fruit machine: three free spins a day, then 3000 gold a spin. Each reel stops on a symbol of `fruit` by its
/// weight, and three equal symbols pay the row's treasure cards.
class FruitMachine : public Feature {
public:
    explicit FruitMachine(LocalServer& server) : Feature(server) {
        keep("fruitSpins", spins_);
        on(M_Fruit.getInfo, [this](Role& role) { return freeSpins(role); });
        on(M_Fruit.roll, &FruitMachine::roll);
    }

private:
    struct Spins {
        std::int64_t day = 0;
        int used = 0;

        static void forEachField(auto& self, auto&& visit) {
            visit("day", self.day);
            visit("used", self.used);
        }
    };

    Spins& today(const Role& role) {
        Spins& spins = spins_[role.id];
        // The stored midnight tells which day the count belongs to. A new record holds day 0 and
        // so starts the same way.
        if (const std::int64_t day = midnight(clock()); spins.day != day) spins = {day, 0};
        return spins;
    }

    int freeSpins(const Role& role) { return std::max(FREE_SPINS_A_DAY - today(role).used, 0); }

    Reply<msg::fruit::Rolled> roll(Role& role) {
        // A refused payment ends the spin before a reel is drawn, so the role loses nothing.
        if (freeSpins(role) > 0) {
            ++today(role).used;
        } else if (!feature<Wallet>().addGold(role, -Global::FRUIT_COST)) {
            return GameError::goldNotEnough;
        }
        auto& draws = feature<Draws>();
        msg::fruit::Rolled rolled;
        for (int reel = 0; reel < REELS; ++reel) rolled.nums.push_back(draws.pick("fruit", draws.rowsOf("fruit")));
        if (rolled.nums[0] == rolled.nums[1] && rolled.nums[1] == rolled.nums[2]) {
            // A symbol without a row pays nothing, but the spin stays used.
            if (const Json* row = table("fruit").find(rolled.nums[0])) {
                feature<Wallet>().addTreasure(role, (*row)["award"].asInt64());
            }
        }
        return rolled;
    }

    KeptMap<RoleId, Spins> spins_;
};

const FeatureRegistration<FruitMachine> registration;

}  // namespace
}  // namespace reef::server
