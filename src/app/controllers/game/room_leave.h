#pragma once

namespace reef {

class CatchFishCtrl;

/// Leaves the fishing room for the lobby without waiting for the server's word; from a VIP room, the list of VIP rooms
/// opens a moment later. The delay runs on the game controller, so that it outlives the screen that asked.
void leaveForLobby(CatchFishCtrl& room, bool toVipRooms);

}  // namespace reef
