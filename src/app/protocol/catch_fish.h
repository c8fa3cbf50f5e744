#pragma once

#include "app/protocol/modules.h"
#include "msg/catch_fish.h"

namespace reef {

struct CatchFishMessages : ModuleTable {
    using ModuleTable::ModuleTable;

    Request<NoBody, msg::catch_fish::RoomInfo> enterRoom{this, 0x01, "enterRoom", {PROTO_LOG::EC}};
    Request<msg::catch_fish::FireInfo, NoBody> fire{this, 0x02, "fire"};
    Request<msg::catch_fish::HitInfo, NoBody> hit{this, 0x03, "hit"};
};

inline const CatchFishMessages M_CatchFish{MODULE::CATCH_FISH};

}  // namespace reef
