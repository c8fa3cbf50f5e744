#pragma once

#include "app/controllers/role_ctrl.h"
#include "server/account_store.h"
#include "support/game.h"

namespace reef::test {

/// Starts a connected client that has the player's record, and nothing on its screen.
inline void startWithRecord(Game& game) {
    game.startConnected();
    RoleModel& role = modelOf<RoleCtrl>();
    role.setRoleId(game.role().id);
    controller<RoleCtrl>()->getRoleInfo(game.role().id);
    game.player.waitFor([&] { return role.getRoleInfo() != nullptr; });
}

inline server::Account& accountOf(Game& game) {
    return *game.server.feature<server::AccountStore>().find(game.role().account);
}

}  // namespace reef::test
