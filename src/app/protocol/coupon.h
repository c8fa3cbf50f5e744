#pragma once

#include "app/protocol/modules.h"
#include "msg/coupon.h"

namespace reef {

struct CouponMessages : ModuleTable {
    using ModuleTable::ModuleTable;

    Request<NoBody, msg::coupon::Info> getInfo{this, 0x01, "getInfo"};
    /// Takes the card's position and answers with its type.
    Request<std::int32_t, std::int32_t> openCard{this, 0x02, "openCard"};
    Request<std::int32_t, NoBody> getAward{this, 0x03, "getAward"};
    Request<NoBody, msg::coupon::Prizes> getPrizes{this, 0x04, "getPrizes"};
};

inline const CouponMessages M_Coupon{MODULE::COUPON};

}  // namespace reef
