/*
 * Plays the whole way from launch to lobby against the test server, including outages, a second
 * launch and a lost connection. Each test steers the server or the virtual device first and then
 * follows the views in the order a player meets them. The role made on the first launch is what
 * the later checks build on.
 */
#include "app/controllers/game_ctrl.h"
#include "app/controllers/role_ctrl.h"
#include "engine/system/virtual_device.h"
#include "server/operator_service.h"
#include "support/game_test.h"

namespace reef::test {
namespace {

/// From the splash into the game, with nothing left out between them.
class WholeRoad : public GameTest {
protected:
    // Works just for a device without a role: it expects the announcement first and role creation
    // after the start button.
    void playAsNewGuest() {
        player.waitFor(ANNOUNCEMENT_VIEW).tap("btnClose").tap("btnStart").waitFor(CREATE_ROLE_VIEW);
        player.type("nameBox", "Finn").tap("btnCreate").waitForClosed(LOGIN_VIEW);
    }

    server::OperatorService& operatorService = server.feature<server::OperatorService>();
};

TEST_F(WholeRoad, ANewDeviceGetsPastEveryOutageToTheLobbyAndComesBackAsTheSameRole) {
    operatorService.switches = Json::object({{"help", true}, {"guide", true}});
    // Each failure is served once, so the retry further down meets a working server.
    server.web().replyTo("getCdnStatus").failWithStatus(503).once();
    server.web().replyTo("/cdnApi.php").failWithStatus(503).once();
    launch();
    virtualDevice().setReachability(Reachability::None);
    player.waitFor(NOT_NET_VIEW);
    virtualDevice().setReachability(Reachability::Mobile);
    player.waitForText(_LANG("UPDATE_VERSION_FAIL")).tap(_LANG("UPDATE_RETRY"));
    playAsNewGuest();
    waitForLobby();
    EXPECT_EQ(player.textOf("Text_playerName"), "Finn");
    const int roleId = modelOf<RoleCtrl>().getRoleId();

    // No role is created this time, so the same id proves that the device logged in with its
    // stored account.
    launch();
    player.waitFor(LOGIN_VIEW).tap("btnStart");
    waitForLobby();
    EXPECT_EQ(modelOf<RoleCtrl>().getRoleId(), roleId);
}

TEST_F(WholeRoad, TheReviewModeSkipsTheUpdateAndTheLobby) {
    operatorService.cdnStatus = false;
    launch();
    playAsNewGuest();
    player.waitFor([] { return modelOf<RoleCtrl>().getIsInCatchView(); });
    EXPECT_FALSE(player.seesWidget(GameCtrl::LOBBY_NAME));
    // With the status off, the update address must not have been asked even once.
    EXPECT_TRUE(server.web().received("/cdnApi.php").empty());
}

TEST_F(WholeRoad, AConnectionDroppedUnderAnOpenWindowLeadsBackToAWorkingLobby) {
    logInToLobby();
    player.tap("btn_playerHead").waitFor(ROLE_INFO_VIEW);
    server.game().dropConnections();
    player.waitForText(_LANG("DISCONNECTED")).tap(_LANG("RELOGIN")).waitFor(LOGIN_VIEW);
    EXPECT_FALSE(player.seesWidget(GameCtrl::LOBBY_NAME));
    // The window opened over the lobby has to go with it, or it would lie over the login view.
    EXPECT_FALSE(viewManager->isOpen(ROLE_INFO_VIEW));

    player.tap("btnStart");
    waitForLobby();
    player.back().back();
    EXPECT_EQ(std::ranges::count(player.texts(), _LANG("GAME_EXIT_MSG")), 1);
    player.tap(_LANG("CANCEL")).tap("btn_playerHead").waitFor(ROLE_INFO_VIEW);
}

}  // namespace
}  // namespace reef::test
