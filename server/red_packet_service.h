#pragma once

#include <set>
#include <vector>

#include "msg/red_money.h"
#include "server/feature.h"

namespace reef::server {

/// Runs the red-packet rain for everybody who is online. It runs by itself for an hour each evening,
/// and whenever it is started. Each drop holds a few packets, one a player; who comes later finds an empty one.
class RedPacketService : public Feature {
public:
    static constexpr int EVENING_HOUR = 20;
    static constexpr std::size_t PACKETS_A_DROP = 20;

    explicit RedPacketService(LocalServer& server);

    void start();
    /// Lets packets fall; it does nothing while the rain is off.
    void drop();
    void end();

private:
    void followClock();
    Reply<msg::red_money::OpenedPacket> openBag(Role& role);

    bool raining_ = false;
    bool evening_ = false;
    /// Of the last drop: the packets still to be had, and who has had one.
    std::size_t packetsLeft_ = 0;
    std::set<RoleId> served_;
    std::vector<msg::red_money::Taker> takers_;
};

}  // namespace reef::server
