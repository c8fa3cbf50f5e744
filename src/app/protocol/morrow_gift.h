/*
 * Declares the morrow gift table, byte 0x28, with two requests that send no body and answer with
 * different types.
 */
#pragma once

#include "app/protocol/modules.h"
#include "msg/morrow_gift.h"

namespace reef {

struct MorrowGiftMessages : ModuleTable {
    using ModuleTable::ModuleTable;

    Request<NoBody, msg::morrow_gift::Info> getInfo{this, 0x01, "getInfo"};
    Request<NoBody, msg::morrow_gift::Gift> getAward{this, 0x02, "getAward"};
};

inline const MorrowGiftMessages M_MorrowGift{MODULE::MORROW_GIFT};

}  // namespace reef
