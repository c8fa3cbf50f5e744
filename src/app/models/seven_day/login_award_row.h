#pragma once

#include <string>
#include <string_view>

#include "app/models/award_item.h"

namespace reef {

/// A day of the seven-day calendar.
struct LoginAwardRow {
    static constexpr std::string_view TABLE = "login_award_config";
    static LoginAwardRow fromJson(const Json& row);

    int id = 0;
    std::string day;
    std::string loginAwardName;
    std::string loginAwardIcon;
    AwardItem loginAward;
    /// The yuan to pay on that day for its charge award.
    int recharge = 0;
    std::string rechargeAwardName;
    std::string rechargeAwardIcon;
    AwardItem rechargeAward;
};

}  // namespace reef
