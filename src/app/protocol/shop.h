/*
 * Declares the shop table, byte 0x0c, whose module is bound to the CHARGE service; its three
 * requests only fetch information.
 */
#pragma once

#include "app/protocol/modules.h"
#include "msg/shop.h"

namespace reef {

struct ShopMessages : ModuleTable {
    using ModuleTable::ModuleTable;

    Request<NoBody, msg::shop::PackState> getGiftShopInfo{this, 0x01, "getGiftShopInfo"};
    Request<NoBody, std::int32_t> getMonthCardDays{this, 0x02, "getMonthCardDays"};
    Request<std::int32_t, msg::shop::GiftInfo> getGiftInfoList{this, 0x03, "getGiftInfoList"};
};

inline const ShopMessages M_Shop{MODULE::SHOP};

}  // namespace reef
