/*
 * Declares the lucky bag table, byte 0x15, with three requests and two pushes.
 */
#pragma once

#include "app/protocol/modules.h"
#include "msg/lucky_bag.h"

namespace reef {

struct LuckyBagMessages : ModuleTable {
    using ModuleTable::ModuleTable;

    Request<NoBody, msg::lucky_bag::LuckyBagInfo> getInfo{this, 0x01, "getInfo"};
    Request<NoBody, msg::lucky_bag::PrizeRecords> getGoodsRecords{this, 0x02, "getGoodsRecords"};
    Request<std::int32_t, msg::lucky_bag::Drawn> open{this, 0x03, "open"};

    Push<msg::lucky_bag::LuckyRecord> handleSysBagOpen{this, 0xa1, "handleSysBagOpen"};
    // The body is a bare number with no message type around it, so the id 0x15a2 alone tells a
    // receiver what it counts.
    Push<std::int32_t> handleBagNumUpdate{this, 0xa2, "handleBagNumUpdate"};
};

inline const LuckyBagMessages M_LuckyBag{MODULE::LUCKY_BAG};

}  // namespace reef
