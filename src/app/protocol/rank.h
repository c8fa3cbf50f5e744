/*
 * Declares the rank table, byte 0x11; the day and week rankings share one answer type, and the
 * awards have their own.
 */
#pragma once

#include "app/protocol/modules.h"
#include "msg/rank.h"

namespace reef {

struct RankMessages : ModuleTable {
    using ModuleTable::ModuleTable;

    Request<NoBody, msg::rank::Ranking> getArenaDayInfo{this, 0x01, "getArenaDayInfo"};
    Request<NoBody, msg::rank::Ranking> getArenaWeekInfo{this, 0x02, "getArenaWeekInfo"};
    Request<NoBody, msg::rank::RankAwards> getAwardInfo{this, 0x03, "getAwardInfo"};
};

inline const RankMessages M_Rank{MODULE::RANK};

}  // namespace reef
