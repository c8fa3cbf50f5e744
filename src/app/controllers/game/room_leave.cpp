/*
 * Leaves the room, brings up the lobby and, if asked, sets a timer for the VIP list.
 */
#include "app/controllers/game/room_leave.h"

#include "app/controllers/catch_fish_ctrl.h"
#include "app/controllers/game_ctrl.h"
#include "app/views/view_manager.h"

namespace reef {
namespace {

constexpr double VIP_LIST_DELAY = 0.1;

}  // namespace

void leaveForLobby(CatchFishCtrl& room, bool toVipRooms) {
    // Must come first: enterHome can drop the room's controller, so `room` is not to be used after
    // it.
    room.leaveRoom();
    const auto game = controller<GameCtrl>();
    game->enterHome();
    if (toVipRooms) game->after(VIP_LIST_DELAY, [] { viewManager->showView(VIP_ROOM_VIEW); });
}

}  // namespace reef
