/*
 * Takes the client through its real login view, as a known account or as a new guest. Each way
 * starts an empty client, stores the credentials it should find and then opens the view.
 * `fillLoginModel` serves `startConnected`, which shows no such view.
 */
#include "app/controllers/login_ctrl.h"
#include "app/models/login/stored_accounts.h"
#include "engine/system/key_value_store.h"
#include "server/account_service.h"
#include "server/operator_service.h"
#include "support/game.h"

namespace reef::test {
namespace {

void openLoginView(Game& game) {
    // Marks the server's current notices as seen. The store is the running client's, so a client
    // must have been started.
    keyValueStore().setInteger("announce", game.server.feature<server::OperatorService>().notices.version);
    viewManager->showView(LOGIN_VIEW);
    game.player.wait(Player::REACTION_TIME);
}

}  // namespace

void Game::startAtLoginView() {
    startEmpty();
    openLoginView(*this);
}

void Game::submitLogin() {
    auto& accounts = server.feature<server::AccountStore>();
    // Taken before the restart, as `role()` may be a guest from `logInAsNewRole`, whose password
    // is then set to the known one.
    const Credentials credentials{role().account, std::string(PASSWORD)};
    // A guest's password is the server's choice.
    accounts.setPassword(*accounts.find(credentials.account), credentials.pwd);
    startEmpty();
    storedAccounts::setCurrent(credentials);
    openLoginView(*this);
    player.tap("btnStart");
}

void Game::logIn() {
    submitLogin();
    player.waitForClosed(LOGIN_VIEW);
}

void Game::logInAsNewRole(std::string_view nickname) {
    startEmpty();
    // With no account stored, the start button leads to a guest login.
    storedAccounts::setCurrent({});
    openLoginView(*this);
    player.tap("btnStart")
        .waitFor(CREATE_ROLE_VIEW)
        .type("nameBox", nickname)
        .tap("btnCreate")
        .waitForClosed(LOGIN_VIEW);
    // The client has stored the new guest's account by now, and it leads to the role on the
    // server.
    role_ = server.roles().findByAccount(storedAccounts::current().account);
}

void Game::fillLoginModel() {
    const auto& listed = server.feature<server::AccountService>().servers.front();
    LoginModel& login = modelOf<LoginCtrl>();
    login.setAuthInfo({.accountName = role().account, .serverList = {{.sid = listed.sid, .name = listed.name}}});
    login.setServerId(listed.sid);
    login.setServerTime(server.clock().seconds());
    login.setPlayerStatus(server.feature<server::OperatorService>().switches.as<PlayerStatus>());
}

}  // namespace reef::test
