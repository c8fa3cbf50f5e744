/*
 * Puts the lottery module's four requests and its one push into a shared table under byte 0x1e.
 */
#pragma once

#include "app/protocol/modules.h"
#include "msg/lottery.h"

namespace reef {

struct LotteryMessages : ModuleTable {
    using ModuleTable::ModuleTable;

    Request<NoBody, msg::lottery::LotteryInfo> getInfo{this, 0x01, "getInfo"};
    Request<NoBody, msg::lottery::Ranking> getRank{this, 0x02, "getRank"};
    Request<NoBody, msg::lottery::PrizeRecords> getGoodsRecords{this, 0x03, "getGoodsRecords"};
    /// One draw or ten.
    Request<std::int32_t, msg::lottery::Drawn> lottery{this, 0x04, "lottery"};

    // Carries a single BoardRecord, a different type from the PrizeRecords that getGoodsRecords
    // answers with, so the two need separate handling.
    Push<msg::lottery::BoardRecord> handleSysLottery{this, 0xa1, "handleSysLottery"};
};

inline const LotteryMessages M_Lottery{MODULE::LOTTERY};

}  // namespace reef
