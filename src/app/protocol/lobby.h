/*
 * Declares the lobby table, byte 0xa0, in which the request and the push carry the same LobbyInfo
 * body.
 */
#pragma once

#include "app/protocol/modules.h"
#include "msg/lobby.h"

namespace reef {

struct LobbyMessages : ModuleTable {
    using ModuleTable::ModuleTable;

    Request<NoBody, msg::lobby::LobbyInfo> getLobbyInfo{this, 0x01, "getLobbyInfo", {PROTO_LOG::EC}};

    Push<msg::lobby::LobbyInfo> syncLobbyInfo{this, 0xa1, "syncLobbyInfo"};
};

inline const LobbyMessages M_LOBBY{MODULE::LOBBY};

}  // namespace reef
