#include "app/controllers/game_ctrl.h"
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
    player.waitFor([] { return Player::seesWidget(GameCtrl::LOBBY_NAME) && !Player::seesWidget("cover"); });
}

}  // namespace reef::test
