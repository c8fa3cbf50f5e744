/*
 * Gathers the fund module's three requests and one push under byte 0x09.
 */
#pragma once

#include "app/protocol/modules.h"
#include "msg/fund.h"

namespace reef {

struct FundMessages : ModuleTable {
    using ModuleTable::ModuleTable;

    Request<msg::fund::Join, std::int32_t> join{this, 0x01, "join"};
    Request<std::int32_t, NoBody> exchange{this, 0x02, "exchange"};
    Request<std::int32_t, NoBody> readFundRecord{this, 0x03, "readFundRecord"};

    // Pushes count from 0xa1, clear of the requests that count from 0x01; this one is 0x09a1.
    Push<msg::fund::UnreadRecord> onSyncFundRecord{this, 0xa1, "onSyncFundRecord"};
};

inline const FundMessages M_Fund{MODULE::FUND};

}  // namespace reef
