#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "server/account_store.h"

namespace reef::server {

/// The account API: guest accounts, registration, login and the change of a password. A login is answered with the
/// list of game servers and a token, by which the game server then knows the account.
class AccountService : public Feature {
public:
    static constexpr std::int64_t TOKEN_LIFETIME = 3600;

    struct Grant {
        std::string token;
        std::int64_t time = 0;
    };

    struct ListedServer {
        int sid = 1;
        std::string name;
        /// Players are admitted from then on.
        std::int64_t openTime = 0;
        /// 0 stands for this server's own game port.
        std::uint16_t port = 0;
    };

    explicit AccountService(LocalServer& server);

    /// The account's earlier token ends with this one.
    Grant issueToken(const std::string& account);
    ErrorCode checkToken(const std::string& account, const Grant& grant) const;

    /// One server at first, named in the server's language.
    std::vector<ListedServer> servers;

private:
    // Each answers once its passwords are hashed, off the server's thread.
    void fastRegister(const HttpRequest& request, const WebServer::Answer& answer);
    void registerAccount(const HttpRequest& request, const WebServer::Answer& answer);
    void login(const HttpRequest& request, const WebServer::Answer& answer);
    void modifyPwd(const HttpRequest& request, const WebServer::Answer& answer);
    /// Once the old password is checked and the new one hashed, unless the password changed meanwhile: then again.
    void changePassword(const std::string& name, const std::string& oldPwd, const std::string& newPwd,
                        const WebServer::Answer& answer);
    ApiReply admit(const Account& account);

    AccountStore& accounts_;
    std::map<std::string, Grant> grants_;
};

}  // namespace reef::server
