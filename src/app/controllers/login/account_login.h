#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/models/login/login_records.h"
#include "engine/system/url.h"
#include "engine/time/scope.h"

namespace reef {

class LoginModel;

/// The first half of the login road: it logs an account in, or registers it, with the account service, and lets the
/// player choose a game server that is open. Every stop on the way is told to the model's listeners.
class AccountLogin : public Scope {
public:
    using ServerChosen = std::function<void(const ServerInfo&)>;

    AccountLogin(LoginModel& model, ServerChosen onServerChosen)
        : model_(model), onServerChosen_(std::move(onServerChosen)) {}

    void logIn(Credentials credentials);
    void registerAccount(Credentials credentials);

    /// First the name that was typed or stored; after a success, the one that the service knows the account by.
    const std::string& account() const { return attempt_.account; }

private:
    void getServerList();
    FormFields formFor(std::string_view method) const;
    void post(const FormFields& form);
    void handlettpResult(int status, const std::string& response);
    void parseHttpResponseData(const Json& responseData);
    void chooseServer();
    bool _checkAllowStatus(const ServerInfo& server);
    void failRequest();
    /// Whether the attempt is with the account that the start button logs in with.
    bool isTheDevicesAccount() const;
    /// The server no longer knows the device's account, as after it started from a clean state: without a way back
    /// to a guest, the player could only log in with or register an account of their own.
    void offerNewGuest();

    LoginModel& model_;
    ServerChosen onServerChosen_;
    Credentials attempt_;
};

}  // namespace reef
