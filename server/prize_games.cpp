#include "app/protocol/catch_fish.h"
#include "server/feature.h"

namespace reef::server {
namespace {

/// What a client asks at its start about the arena: no match is running.
class PrizeGames : public Feature {
public:
    explicit PrizeGames(LocalServer& server) : Feature(server) {
        on(M_CatchFish.getDoingArena, [](Role&) { return msg::catch_fish::DoingArena{}; });
    }
};

const FeatureRegistration<PrizeGames> registration;

}  // namespace
}  // namespace reef::server
