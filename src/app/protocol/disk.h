#pragma once

#include "app/protocol/modules.h"
#include "msg/disk.h"

namespace reef {

struct DiskMessages : ModuleTable {
    using ModuleTable::ModuleTable;

    /// Draws and grants the day's prize.
    Request<NoBody, msg::disk::Roll> roll{this, 0x01, "roll"};
};

inline const DiskMessages M_Disk{MODULE::DISK};

}  // namespace reef
