/*
 * Declares the misc table, byte 0x0a, which holds a gift code request and two requests about sign
 * activities; it has no pushes.
 */
#pragma once

#include "app/protocol/modules.h"
#include "msg/misc.h"

namespace reef {

struct MiscMessages : ModuleTable {
    using ModuleTable::ModuleTable;

    Request<msg::misc::GiftCode, msg::misc::GiftCodeGoods> useMiscCode{this, 0x01, "useMiscCode"};
    Request<NoBody, msg::misc::SignActivities> getMiscOnlineInfo{this, 0x02, "getMiscOnlineInfo"};
    Request<msg::misc::SignClaim, msg::misc::SignPayout> getMiscOnlineAward{this, 0x03, "getMiscOnlineAward"};
};

inline const MiscMessages M_Misc{MODULE::MISC};

}  // namespace reef
