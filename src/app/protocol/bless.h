#pragma once

#include "app/protocol/modules.h"
#include "msg/bless.h"

namespace reef {

struct BlessMessages : ModuleTable {
    using ModuleTable::ModuleTable;

    Request<NoBody, msg::bless::BlessInfo> getInfo{this, 0x01, "getInfo"};
    /// Blesses an item of bless_config; the reply is its new luck.
    Request<std::int32_t, std::int32_t> bless{this, 0x02, "bless"};
    /// Claims an item whose luck is full.
    Request<std::int32_t, NoBody> getAward{this, 0x03, "getAward"};
    Request<NoBody, msg::bless::PrizeRecords> getGoodsRecords{this, 0x04, "getGoodsRecords"};
};

inline const BlessMessages M_Bless{MODULE::BLESS};

}  // namespace reef
