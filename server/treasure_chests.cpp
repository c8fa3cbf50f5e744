#include <map>

#include "app/error_code.h"
#include "app/protocol/box.h"
#include "server/kept_map.h"
#include "server/role_service.h"
#include "server/wallet.h"

namespace reef::server {
namespace {

/// Below this recharge total each chest opens only as often as it has openings; at or above it, without limit.
constexpr int UNLIMITED_FROM = 30;
constexpr int OPENINGS_A_CHEST = 3;

/// Treasure chests, bought with gold for treasure cards between the two ends of the row's `reward`.
class TreasureChests : public Feature {
public:
    explicit TreasureChests(LocalServer& server) : Feature(server) {
        keep("chestOpenings", opened_);
        on(M_Box.getInfo, &TreasureChests::info);
        on(M_Box.open, &TreasureChests::open);
    }

private:
    int chargeOf(const Role& role) { return feature<RoleService>().profileSeen(role.id).chargeNum; }

    msg::box::BoxInfo info(Role& role) {
        msg::box::BoxInfo info{.curChargeNum = std::min(chargeOf(role), UNLIMITED_FROM),
                               .maxChargeNum = UNLIMITED_FROM};
        for (const Json& row : table("box")) {
            info.data.push_back(std::max(OPENINGS_A_CHEST - opened_[role.id][row["id"].asInt()], 0));
        }
        return info;
    }

    Reply<int> open(Role& role, int id) {
        const Json* row = table("box").find(id);
        if (row == nullptr) return GameError::resourceNotExist;
        int& opened = opened_[role.id][id];
        if (chargeOf(role) < UNLIMITED_FROM && opened >= OPENINGS_A_CHEST) return BoxError::noOpenNum;
        if (!feature<Wallet>().addGold(role, -(*row)["cost"].asInt64())) return GameError::goldNotEnough;
        ++opened;
        const Json& reward = (*row)["reward"];
        const int cards = random().between(reward[std::size_t{0}].asInt(), reward[1].asInt());
        feature<Wallet>().addTreasure(role, cards);
        return cards;
    }

    KeptMap<RoleId, std::map<int, int>> opened_;
};

const FeatureRegistration<TreasureChests> registration;

}  // namespace
}  // namespace reef::server
