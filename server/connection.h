#pragma once

#include <memory>
#include <string>

#include "server/role_store.h"
#include "utils/protocol/frames.h"

namespace reef::server {

class Socket;

/// One client of the game server. `GameServer` does all that can be done with it.
class Connection {
public:
    explicit Connection(std::shared_ptr<Socket> socket) : socket_(std::move(socket)) {}

    /// The role that plays here; null until `GameServer::logIn`.
    Role* role() const { return role_; }

    /// The account whose token the login has accepted; empty before that.
    std::string account;

private:
    friend class GameServer;

    std::shared_ptr<Socket> socket_;
    FrameReader frames_;
    /// When the client last sent anything, by the server's timers.
    double lastHeard_ = 0;
    /// How many of its frames had a message id but no request id. The reader counts those too short for either.
    std::size_t withoutRequestId_ = 0;
    Role* role_ = nullptr;
    bool open_ = true;
};

}  // namespace reef::server
