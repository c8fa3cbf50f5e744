#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/protocol/auth.h"
#include "server/feature.h"

namespace reef::server {

/// The game server's door: it checks the token, keeps a queue while the server is full, and makes an account's role.
class GameLoginService : public Feature {
public:
    explicit GameLoginService(LocalServer& server);

    /// How many may play at once.
    std::size_t capacity = 1000;

private:
    struct Waiter {
        std::string account;
        std::int64_t lastAsked = 0;
    };

    Reply<msg::auth::LoginResponse> login(Connection& connection, const msg::auth::LoginRequest& request);
    Reply<msg::auth::CreatedRole> createRole(Connection& connection, const msg::auth::CreateRoleInfo& info);
    /// From 1; 0 when it is the account's turn, which takes it off the queue.
    int placeInQueue(const std::string& account);

    std::vector<Waiter> queue_;
};

}  // namespace reef::server
