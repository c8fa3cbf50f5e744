#pragma once

#include "app/controllers/login_ctrl.h"
#include "app/models/login/stored_accounts.h"
#include "app/protocol/auth.h"
#include "app/protocol/role.h"
#include "server/account_service.h"
#include "server/operator_service.h"
#include "support/game_test.h"

namespace reef::test {

/// The login road by itself: the role's record is withheld, so the game flow stops where it takes over.
class LoginTest : public GameTest {
protected:
    LoginTest() { server.game().replyTo(M_Role.getRoleInfo).withhold(); }

    /// At the login view of a device that has stored this account.
    void startAs(const Credentials& stored) {
        options.beforeStart = [stored] { storedAccounts::setCurrent(stored); };
        startAtLoginView();
        options.beforeStart = {};
    }
    void startAsTester() { startAs({role().account, std::string(PASSWORD)}); }

    void waitForHandOver(std::size_t times = 1, Caller caller = Caller()) {
        player.waitFor([&] { return handOvers() == times; }, Player::WAIT_PATIENCE, caller);
    }
    std::size_t handOvers() { return server.game().received(M_Role.getRoleInfo).size(); }
    std::size_t calls(std::string_view method) { return server.web().received(method).size(); }
    static bool isWaiting() { return Player::seesWidget("requestView"); }
    static LoginModel& model() { return modelOf<LoginCtrl>(); }

    server::AccountStore& accounts = server.feature<server::AccountStore>();
    server::AccountService& accountService = server.feature<server::AccountService>();
    server::OperatorService& operatorService = server.feature<server::OperatorService>();
};

}  // namespace reef::test
