#include "app/protocol/auth.h"
#include "app/protocol/game.h"
#include "server/feature.h"

namespace reef::server {
namespace {

/// The heartbeat and the server's time, which a client may ask for before it has logged in.
class TimeService : public Feature {
public:
    explicit TimeService(LocalServer& server) : Feature(server) {
        onConnection(M_Auth.heartbeat, [](Connection&) {});
        onConnection(M_Auth.getServerTime, [this](Connection&) { return msg::auth::ServerTime{.time = now()}; });
        onConnection(M_Game.ping, [this](Connection&) { return msg::game::Timestamp{.time = now()}; });
    }
};

const FeatureRegistration<TimeService> registration;

}  // namespace
}  // namespace reef::server
