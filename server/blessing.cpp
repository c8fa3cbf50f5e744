/*
 * Sells tries at an item for treasure cards and remembers each role's luck with each item. A bless
 * takes the fee, pays the gold, then either wins the item and empties the luck or raises the luck.
 * A claim trades full luck for the item. Both hand it out through the same grant.
 */
#include "server/blessing.h"

#include <algorithm>

#include "app/error_code.h"
#include "app/protocol/bless.h"
#include "server/draws.h"
#include "server/wallet.h"

namespace reef::server {
namespace {

constexpr std::int64_t CARDS_A_BLESS = 10;
constexpr std::int64_t GOLD_A_BLESS = 20000;

const FeatureRegistration<BlessingGame> registration;

}  // namespace

BlessingGame::BlessingGame(LocalServer& server) : Feature(server) {
    keep("blessLuck", luck_);
    on(M_Bless.getInfo, [this](Role& role) {
        msg::bless::BlessInfo info;
        for (const auto& [item, luck] : luck_[role.id]) info.infos.push_back({item, luck});
        return info;
    });
    on(M_Bless.bless, &BlessingGame::bless);
    on(M_Bless.getAward, &BlessingGame::claim);
    on(M_Bless.getGoodsRecords,
       [this](Role& role) { return msg::bless::PrizeRecords{feature<Draws>().prizesOf("bless", role.id)}; });
}

Reply<int> BlessingGame::bless(Role& role, int item) {
    const Json* row = table("bless_config").find(item);
    if (row == nullptr) return GameError::resourceNotExist;
    // The fee comes first, so a role that cannot pay gets no gold and keeps its luck unchanged.
    if (!feature<Wallet>().addTreasure(role, -CARDS_A_BLESS)) return GameError::treasureNotEnough;
    feature<Wallet>().addGold(role, GOLD_A_BLESS);
    int& luck = luck_[role.id][item];
    const auto fixed = feature<Draws>().takeFixed("bless");
    // A fixed draw takes the place of chance, and 0 is its winning value. Otherwise a `rate` of
    // 50000 gives 50000 / 1000000.0 = 0.05; with an integer divisor it would be 0.
    const bool wonAtOnce = fixed ? *fixed == 0 : random().chance((*row)["rate"].asInt() / double{FULL_LUCK});
    if (wonAtOnce) {
        grantItem(role, *row);
        return luck = 0;
    }
    // Luck of 950000 plus 80000 stops at 1000000.
    return luck = std::min(luck + (*row)["luck"].asInt(), FULL_LUCK);
}

ErrorCode BlessingGame::claim(Role& role, int item) {
    const Json* row = table("bless_config").find(item);
    int& luck = luck_[role.id][item];
    if (row == nullptr || luck < FULL_LUCK) return BlessError::luckyValueNotFull;
    grantItem(role, *row);
    luck = 0;
    return SystemError::success;
}

void BlessingGame::grantItem(Role& role, const Json& row) {
    const Json& award = row["award"];
    auto& draws = feature<Draws>();
    // An award with a `prizeId` is only recorded under its name; others go to the wallet.
    if (award.has("prizeId"))
        draws.recordPrize("bless", role.id, draws.nameOf(row["content"]));
    else
        feature<Wallet>().grant(role, Json().push(award));
}

}  // namespace reef::server
