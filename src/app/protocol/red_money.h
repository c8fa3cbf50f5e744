/*
 * Declares the red money table, byte 0x0e, with two requests and three pushes.
 */
#pragma once

#include "app/protocol/modules.h"
#include "msg/red_money.h"

namespace reef {

struct RedMoneyMessages : ModuleTable {
    using ModuleTable::ModuleTable;

    /// Answers 1 while the packets rain.
    Request<NoBody, std::int32_t> getActivityStatus{this, 0x01, "getActivityStatus"};
    Request<NoBody, msg::red_money::OpenedPacket> openBag{this, 0x02, "openBag"};

    // This push and the next two have no body, so the id is the whole message.
    Push<NoBody> handleStart{this, 0xa1, "handleStart"};
    Push<NoBody> handleEnd{this, 0xa2, "handleEnd"};
    Push<NoBody> handleMoneySend{this, 0xa3, "handleMoneySend"};
};

inline const RedMoneyMessages M_RedMoney{MODULE::RED_MONEY};

}  // namespace reef
