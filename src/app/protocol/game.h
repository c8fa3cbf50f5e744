/*
 * Declares the game module's single request, whose id is 0x0001 because the module byte is zero.
 */
#pragma once

#include "app/protocol/modules.h"
#include "msg/game.h"

namespace reef {

struct GameMessages : ModuleTable {
    using ModuleTable::ModuleTable;

    Request<NoBody, msg::game::Timestamp> ping{this, 0x01, "ping"};
};

inline const GameMessages M_Game{MODULE::GAME};

}  // namespace reef
