#pragma once

#include "app/protocol/modules.h"
#include "msg/box.h"

namespace reef {

struct BoxMessages : ModuleTable {
    using ModuleTable::ModuleTable;

    Request<NoBody, msg::box::BoxInfo> getInfo{this, 0x01, "getInfo"};
    /// Opens a chest; the reply is the treasure cards won.
    Request<std::int32_t, std::int32_t> open{this, 0x02, "open"};
};

inline const BoxMessages M_Box{MODULE::BOX};

}  // namespace reef
