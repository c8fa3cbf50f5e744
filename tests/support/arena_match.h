#pragma once

#include "app/controllers/arena_ctrl.h"
#include "app/controllers/game_ctrl.h"
#include "server/arena_service.h"
#include "support/battle.h"

namespace reef::test {

/// From a fishing room, joins an arena room in which three scripted players wait, and lets the banner's countdown
/// enter the match, which lasts `matchSeconds`. Gives the id of the match's room on the server.
inline int enterArenaMatch(Game& game, Battle& battle, double matchSeconds = 150) {
    auto& arena = game.server.feature<server::ArenaService>();
    arena.matchSeconds = matchSeconds;
    game.role().treasure = std::max<std::int64_t>(game.role().treasure, 100);
    battle.enter();
    const int lobby = arena.openLobby(2, 1, "", 3).roomId;
    controller<ArenaCtrl>()->getArenaList();
    game.player.wait(0.2);
    controller<ArenaCtrl>()->joinArena({.roomId = lobby, .type = 2, .level = 1});
    game.player.waitFor(ARENA_FISH_UI, 8);
    game.player.waitFor([] { return viewManager->getScene().findChild("cover") == nullptr; });
    return battle.room().id();
}

}  // namespace reef::test
