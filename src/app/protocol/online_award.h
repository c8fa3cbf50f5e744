/*
 * Declares the online award table, byte 0x13.
 */
#pragma once

#include "app/protocol/modules.h"
#include "msg/online_award.h"

namespace reef {

struct OnlineAwardMessages : ModuleTable {
    using ModuleTable::ModuleTable;

    Request<NoBody, msg::online_award::Info> getInfo{this, 0x01, "getInfo"};
    // Answers with the same Info type as getInfo, so one routine can take both answers.
    Request<std::int32_t, msg::online_award::Info> receiveAward{this, 0x02, "receiveAward"};
};

inline const OnlineAwardMessages M_OnlineAward{MODULE::ONLINE_AWARD};

}  // namespace reef
