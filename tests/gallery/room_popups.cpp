/*
 * Puts the windows that open over a fishing room into the gallery: red packets, the wheel and the
 * two replacement offers. Each function first enters the same room through one helper, then opens
 * its window with data made up here. The taker list goes one step further and builds on the opened
 * packet.
 */
#include "app/controllers/login_ctrl.h"
#include "app/views/activity/red_packet_icon.h"
#include "gallery/gallery.h"
#include "msg/disk.h"
#include "msg/red_money.h"
#include "support/battle.h"

namespace reef::test {
namespace {

/// These windows open over a fishing room, so they are drawn over one: two other players at work, fish coming in.
void enterRoom(Game& game) {
    Battle battle(game);
    // The rules have to stand before enter(), which starts the battle with them. The wait
    // afterwards gives the fish time to come in.
    battle.rules() = {.seat = 3, .robots = 2};
    battle.enter();
    game.player.wait(2);
}

void showPacketSign(Game& game, bool packet) {
    enterRoom(game);
    // The cast is not checked at run time, so the view registered under RED_PACKET_ICON must be a
    // RedPacketIcon.
    static_cast<RedPacketIcon&>(viewManager->showView(RED_PACKET_ICON)).showRedPacket(packet);
}

void openPacket(Game& game, std::int64_t amount) {
    enterRoom(game);
    msg::red_money::OpenedPacket packet{.awardInfo = msg::red_money::Share{amount}};
    for (const char* name : {"Captain Barnacles", "深海里的大白鲨", "Finn", "Marina", "Old Salt", "Pearl"}) {
        // The size is read before the new row is added, so each taker has half of the one before:
        // 128000, 64000, 32000, 16000, 8000, 4000. The list is thus already in falling order.
        packet.rankInfo.push_back({name, "20:14:07", 128000 >> packet.rankInfo.size()});
    }
    viewManager->showView(RED_PACKET_VIEW, packet);
    game.player.wait(1);
}

void showTakers(Game& game) {
    openPacket(game, 8888);
    // Relies on the wait at the end of openPacket, which gives the packet time to open before its
    // text is tapped.
    game.player.tap("txtShowList");
}

void showWheel(Game& game) {
    enterRoom(game);
    viewManager->showView(DISK_VIEW, msg::disk::Roll{5});
}

void offerPackage(Game& game) {
    enterRoom(game);
    modelOf<LoginCtrl>().setDownType({.flag = DownType::Flag::REMIND});
    viewManager->showView(REPLACE_PACKAGE_VIEW);
}

void offerAward(Game& game) {
    enterRoom(game);
    viewManager->showView(REPLACE_AWARD_VIEW);
}

const GalleryEntry sign{RED_PACKET_ICON, [](Game& game) { showPacketSign(game, true); }};
const GalleryEntry waiting{
    RED_PACKET_ICON, "waiting", [](Game& game) { showPacketSign(game, false); }, {.settleTime = 2}};
const GalleryEntry packet{RED_PACKET_VIEW, [](Game& game) { openPacket(game, 128000); }};
const GalleryEntry emptyPacket{RED_PACKET_VIEW, "empty", [](Game& game) { openPacket(game, 0); }};
const GalleryEntry takers{RED_PACKET_VIEW, "list", showTakers};
const GalleryEntry wheel{DISK_VIEW, showWheel};
const GalleryEntry package{REPLACE_PACKAGE_VIEW, offerPackage};
const GalleryEntry award{REPLACE_AWARD_VIEW, offerAward};

}  // namespace
}  // namespace reef::test
