/*
 * Declares the wish pool table, byte 0x19, with three requests and no push; only makeWish sends a
 * body.
 */
#pragma once

#include "app/protocol/modules.h"
#include "msg/wish_pool.h"

namespace reef {

struct WishPoolMessages : ModuleTable {
    using ModuleTable::ModuleTable;

    Request<NoBody, msg::wish_pool::PoolInfo> getInfo{this, 0x01, "getInfo"};
    Request<NoBody, msg::wish_pool::PrizeRecords> getGoodsRecords{this, 0x02, "getGoodsRecords"};
    /// One wish or ten.
    Request<std::int32_t, msg::wish_pool::Wished> makeWish{this, 0x03, "makeWish"};
};

inline const WishPoolMessages M_WishPool{MODULE::WISH_POOL};

}  // namespace reef
