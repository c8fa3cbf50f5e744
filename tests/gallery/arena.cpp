#include "app/controllers/arena_ctrl.h"
#include "app/views/arena/arena_params.h"
#include "gallery/gallery.h"
#include "server/arena_service.h"
#include "support/battle.h"

namespace reef::test {
namespace {

/// Rooms of every level, one of them the player's, a locked one and one whose match has begun.
void openRoomList(Game& game, bool joins = true) {
    auto& arena = game.server.feature<server::ArenaService>();
    arena.openLobby(2, 1, "", 2);
    arena.openLobby(2, 3, "pearl", 1);
    arena.openLobby(2, 2, "", 3);
    arena.openLobby(2, 4, "", 4).isBegan = true;
    arena.openLobby(2, 1, "", 1);
    game.role().treasure = 480;
    game.role().account = "guest";
    Battle battle(game);
    battle.enter();
    viewManager->showView(ARENA_VIEW);
    game.player.wait(0.3);
    if (joins) {
        controller<ArenaCtrl>()->joinArena({.roomId = 3, .type = 2, .level = 2});
        game.player.wait(0.3);
    }
}

const GalleryEntry rooms{ARENA_VIEW, [](Game& game) { openRoomList(game); }};
const GalleryEntry empty{ARENA_VIEW, "empty", [](Game& game) {
                             Battle(game).enter();
                             viewManager->showView(ARENA_VIEW);
                         }};
const GalleryEntry creating{ARENA_CREATE_VIEW, [](Game& game) {
                                openRoomList(game, false);
                                game.player.tap("btnCreate").tap("btnLevel3");
                            }};
const GalleryEntry locked{ARENA_PWD_VIEW, [](Game& game) {
                              openRoomList(game, false);
                              viewManager->showView(ARENA_PWD_VIEW,
                                                    ArenaPwdParams{modelOf<ArenaCtrl>().getArenaList().at(1)});
                          }};

}  // namespace
}  // namespace reef::test
