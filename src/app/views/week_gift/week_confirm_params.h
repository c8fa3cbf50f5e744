#pragma once

#include "msg/role.h"

namespace reef {

/// The opening arguments of WEEK_GIFT_CONFIRM_VIEW: the charge that bought a weekly pack.
struct WeekConfirmParams {
    msg::role::ChargeSuccess goodInfo;
};

}  // namespace reef
