#pragma once

#include "app/protocol/modules.h"
#include "msg/misc.h"

namespace reef {

struct MiscMessages : ModuleTable {
    using ModuleTable::ModuleTable;

    Request<msg::misc::GiftCode, msg::misc::GiftCodeGoods> useMiscCode{this, 0x01, "useMiscCode"};
};

inline const MiscMessages M_Misc{MODULE::MISC};

}  // namespace reef
