#pragma once

#include "server/feature.h"

namespace reef::server {

/// Runs the red-packet rain for everybody who is online. It is off until it is started.
class RedPacketService : public Feature {
public:
    explicit RedPacketService(LocalServer& server);

    void start();
    /// Lets packets fall; it does nothing while the rain is off.
    void drop();
    void end();

private:
    bool raining_ = false;
};

}  // namespace reef::server
