#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/controllers/login/login_queue.h"
#include "app/protocol/auth.h"
#include "engine/time/scope.h"
#include "utils/protocol/results.h"

namespace reef {

class LoginCtrl;

/// The second half of the login road: it connects to a game server, authenticates, waits in the queue, has a role
/// created where there is none, and hands over to the game flow. It stays on to tell the player of a lost connection.
class GameServerLogin : public Scope {
public:
    /// Where to connect, and the account service's word on who is coming.
    struct Ticket {
        std::string addr;
        std::uint16_t port = 0;
        int sid = 0;
        std::string account;
        std::int64_t time = 0;
        std::string token;
    };

    explicit GameServerLogin(LoginCtrl& ctrl) : ctrl_(ctrl) {}

    /// Closes the previous connection, if there is one.
    void connectServer(Ticket ticket);
    /// To the server of the last ticket.
    void connectServer();
    void createRole(const std::string& nickname, int avatar);
    void getServerTime();
    void reset();

    /// Of the server that is being connected to, or was.
    std::optional<int> sid() const { return ticket_ ? std::optional(ticket_->sid) : std::nullopt; }

private:
    void handleConnected();
    /// The game's data cannot be read: the road stops with a box that names `file` when it is known, and offers to try
    /// again or to leave.
    void stopUnread(const std::string& file);
    void loginGameServer();
    /// The reply is dropped when `owner` has ended.
    void requestLogin(Scope& owner);
    void handleLoginResult(const RequestResult<msg::auth::LoginResponse>& result);
    void handleCreateRoleResult(const RequestResult<msg::auth::CreatedRole>& result);
    void handleSessionClosed();
    void handOver(std::int32_t roleId, bool isNewRole);
    void refuse(ErrorCode code);

    LoginCtrl& ctrl_;
    std::optional<Ticket> ticket_;
    LoginQueue queue_;
    /// The server made the role but its answer was not read, so the next login's role is new.
    bool roleMadeUnanswered_ = false;
    /// Whether the game has been entered on the current connection.
    bool handedOver_ = false;
};

}  // namespace reef
