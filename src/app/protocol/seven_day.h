/*
 * Declares the seven day table, byte 0x17; both award requests take a number and answer without a
 * body, unlike getInfo.
 */
#pragma once

#include "app/protocol/modules.h"
#include "msg/seven_day.h"

namespace reef {

struct SevenDayMessages : ModuleTable {
    using ModuleTable::ModuleTable;

    Request<NoBody, msg::seven_day::Info> getInfo{this, 0x01, "getInfo"};
    Request<std::int32_t, NoBody> getLoginAward{this, 0x02, "getLoginAward"};
    Request<std::int32_t, NoBody> getChargeAward{this, 0x03, "getChargeAward"};
};

inline const SevenDayMessages M_SevenDay{MODULE::SEVEN_DAY};

}  // namespace reef
