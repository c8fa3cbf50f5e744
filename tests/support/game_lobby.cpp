#include "app/controllers/game_ctrl.h"
#include "app/views/view_manager.h"
#include "support/game.h"

namespace reef::test {

void Game::logInToLobby() {
    logIn();
    waitForLobby();
}

void Game::startInLobby() {
    startConnected();
    controller<GameCtrl>()->authSuccess(role().id);
    waitForLobby();
}

void Game::waitForLobby() {
    // The lobby is built and drawn behind the loading screen before that goes.
    player.waitFor([] {
        return Player::seesWidget(GameCtrl::LOBBY_NAME) && !Player::seesWidget("cover") &&
               !viewManager->isOpen(GAME_LOADING_VIEW);
    });
}

}  // namespace reef::test
