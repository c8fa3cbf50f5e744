/*
 * Declares two requests for kill records and a push for a single kill.
 */
#pragma once

#include "app/protocol/modules.h"
#include "msg/boss.h"

namespace reef {

struct BossMessages : ModuleTable {
    using ModuleTable::ModuleTable;

    Request<NoBody, msg::boss::KillRecords> getKillInfo{this, 0x01, "getKillInfo"};
    // Shares its reply type with `getKillInfo`; only the request tells them apart.
    Request<NoBody, msg::boss::KillRecords> getMyKillInfo{this, 0x02, "getMyKillInfo"};

    Push<msg::boss::BossKill> handleKillBoss{this, 0xa1, "handleKillBoss"};
};

inline const BossMessages M_Boss{MODULE::BOSS};

}  // namespace reef
