#pragma once

#include "app/protocol/modules.h"
#include "msg/treasure_bowl.h"

namespace reef {

struct TreasureBowlMessages : ModuleTable {
    using ModuleTable::ModuleTable;

    Request<NoBody, msg::treasure_bowl::Info> getInfo{this, 0x01, "getInfo"};
    /// Answers with the gold that was won.
    Request<NoBody, std::int64_t> join{this, 0x02, "join"};
};

inline const TreasureBowlMessages M_TreasureBowl{MODULE::TREASURE_BOWL};

}  // namespace reef
