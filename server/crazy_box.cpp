/*
 * Lets a role open boxes as its recharge total grows. The openings left are worked out afresh from
 * the total and the boxes already opened, so no counter of them is stored. Opening a box checks
 * the position, then the openings left, draws and grants a prize, and records both before it
 * considers the next cycle.
 */
#include <algorithm>
#include <map>

#include "app/error_code.h"
#include "app/protocol/crazy_box.h"
#include "server/draws.h"
#include "server/kept_map.h"
#include "server/role_service.h"
#include "server/wallet.h"

namespace reef::server {
namespace {

constexpr int BOXES = 12;
constexpr int LAST_CYCLE = 6;

/// The crazy box: each threshold of `crazy_recharge` that the role's recharge total passes earns an opening of the
/// cycle's twelve boxes. A box holds a prize of the cycle not yet found, drawn by weight; after twelve the next cycle
/// begins.
class CrazyBoxGame : public Feature {
public:
    explicit CrazyBoxGame(LocalServer& server) : Feature(server) {
        keep("crazyBoxes", boxes_);
        on(M_CrazyBox.getInfo, &CrazyBoxGame::info);
        on(M_CrazyBox.openBox, &CrazyBoxGame::open);
    }

private:
    // The two lists grow together: the prize at an index of `boxInfos` came from the box at the
    // same index of `positionIds`.
    struct Boxes {
        int cycle = 1;
        std::vector<int> positionIds;
        std::vector<int> boxInfos;

        static void forEachField(auto& self, auto&& visit) {
            visit("cycle", self.cycle);
            visit("positionIds", self.positionIds);
            visit("boxInfos", self.boxInfos);
        }
    };

    int chargeOf(const Role& role) { return feature<RoleService>().profileSeen(role.id).chargeNum; }

    // Thresholds are compared with the whole recharge total, not with what was added during the
    // cycle. If a cycle has thresholds 10, 50 and 100, a total of 60 earns two openings, and one
    // opened box leaves one.
    int earned(const Role& role, int cycle) {
        int count = 0;
        for (const Json& row : table("crazy_recharge")) {
            if (row["cycle"].asInt() == cycle && row["amount"].asInt() <= chargeOf(role)) ++count;
        }
        return count;
    }

    int leftTimes(const Role& role, const Boxes& boxes) {
        return std::max(earned(role, boxes.cycle) - static_cast<int>(boxes.positionIds.size()), 0);
    }

    msg::crazy_box::Info info(Role& role) {
        Boxes& boxes = boxes_[role.id];
        return {boxes.cycle, boxes.positionIds, boxes.boxInfos, leftTimes(role, boxes), chargeOf(role)};
    }

    Reply<int> open(Role& role, int position) {
        Boxes& boxes = boxes_[role.id];
        // After the last cycle's twelfth box the list stays full, so every position is refused
        // here.
        if (position < 1 || position > BOXES || std::ranges::count(boxes.positionIds, position) > 0) {
            return CrazyBoxError::isOpen;
        }
        if (leftTimes(role, boxes) == 0) return CrazyBoxError::notLeftTimes;
        std::vector<const Json*> prizes;
        for (const Json* row : feature<Draws>().rowsOf("crazy_config")) {
            const bool found = std::ranges::count(boxes.boxInfos, (*row)["id"].asInt()) > 0;
            if ((*row)["cycle"].asInt() == boxes.cycle && !found) prizes.push_back(row);
        }
        const int prize = feature<Draws>().pick("crazy_box", prizes);
        if (const Json* row = table("crazy_config").find(prize))
            feature<Wallet>().grant(role, Json().push((*row)["award"]));
        boxes.positionIds.push_back(position);
        boxes.boxInfos.push_back(prize);
        // Emptying both lists makes all positions and the new cycle's prizes available again. The
        // last cycle is kept as it stands.
        if (boxes.positionIds.size() == BOXES && boxes.cycle < LAST_CYCLE) boxes = {boxes.cycle + 1, {}, {}};
        return prize;
    }

    KeptMap<RoleId, Boxes> boxes_;
};

const FeatureRegistration<CrazyBoxGame> registration;

}  // namespace
}  // namespace reef::server
