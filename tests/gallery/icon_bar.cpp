/*
 * Registers two pictures of a newcomer's battle, one with a red packet and one with the menu open.
 * Both enter the room through `enterAsNewcomer` and then change only what they show.
 */
#include "app/controllers/activity_ctrl.h"
#include "app/controllers/game_ctrl.h"
#include "app/controllers/login_ctrl.h"
#include "gallery/gallery.h"
#include "support/battle.h"

namespace reef::test {
namespace {

constexpr std::string_view ICON_BAR = "ICON_BAR";

/// A new player's first room, with every activity running.
void enterAsNewcomer(Game& game) {
    Battle battle(game);
    battle.enter();
    modelOf<LoginCtrl>().setNewRole(true);
    controller<ActivityCtrl>()->getActivityTime();
    modelOf<ActivityCtrl>().setOnlineInfo({});
    modelOf<ActivityCtrl>().setMorrowGiftInfo({.day = 0, .lastDay = 1});
    // The models can be filled only once the client runs, hence the first entry; this second one
    // opens the room with the newcomer's state in place.
    battle.enter();
    game.player.waitFor(NEW_USER_GUIDE_VIEW);
    viewManager->close(NEW_USER_GUIDE_VIEW);
    game.player.tap("btnAim");
}

void openMenu(Game& game) {
    enterAsNewcomer(game);
    game.player.tap("btnMenu");
}

void showPacket(Game& game) {
    enterAsNewcomer(game);
    modelOf<ActivityCtrl>().redPacketStart();
    modelOf<ActivityCtrl>().redPacketSend();
}

// "ICON_BAR" only names the picture, so the node to show is given here.
GalleryOptions inBattle(std::string_view front) {
    return {.subject = std::string(GameCtrl::CLASSIC_BATTLE), .front = std::string(front)};
}

const GalleryEntry newcomer{ICON_BAR, showPacket, inBattle(CATCH_FISH_UI)};
const GalleryEntry menu{ICON_BAR, "menu", openMenu, inBattle("pnlMenu")};

}  // namespace
}  // namespace reef::test
