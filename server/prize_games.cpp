#include "app/protocol/catch_fish.h"
#include "app/protocol/crazy_box.h"
#include "app/protocol/lucky_bag.h"
#include "server/feature.h"
#include "server/role_service.h"

namespace reef::server {
namespace {

/// What a client asks at its start about the arena and the draws: no match is running, and no bags or openings are
/// held.
class PrizeGames : public Feature {
public:
    explicit PrizeGames(LocalServer& server) : Feature(server) {
        on(M_CatchFish.getDoingArena, [](Role&) { return msg::catch_fish::DoingArena{}; });
        on(M_LuckyBag.getInfo, [](Role&) { return msg::lucky_bag::LuckyBagInfo{}; });
        on(M_CrazyBox.getInfo, [this](Role& role) {
            return msg::crazy_box::Info{.cycle = 1, .chargeNum = feature<RoleService>().profileOf(role.id).chargeNum};
        });
    }
};

const FeatureRegistration<PrizeGames> registration;

}  // namespace
}  // namespace reef::server
