/*
 * Declares the sign table, byte 0x1a; the day and week award requests have the same types and
 * differ only by id.
 */
#pragma once

#include "app/protocol/modules.h"
#include "msg/sign.h"

namespace reef {

struct SignMessages : ModuleTable {
    using ModuleTable::ModuleTable;

    Request<NoBody, msg::sign::Info> getInfo{this, 0x01, "getInfo"};
    Request<std::int32_t, NoBody> getDayAward{this, 0x02, "getDayAward"};
    Request<std::int32_t, NoBody> getWeekAward{this, 0x03, "getWeekAward"};
};

inline const SignMessages M_Sign{MODULE::SIGN};

}  // namespace reef
