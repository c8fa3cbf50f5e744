#pragma once

#include <string_view>
#include <vector>

#include "app/models/award_item.h"

namespace reef {

/// A gift for a returning player; the server's return status is its position. `BACK_GIFT` is opened with one.
struct ReturnAwardRow {
    static constexpr std::string_view TABLE = "return_award_config";
    static ReturnAwardRow fromJson(const Json& row);

    /// A gun's `name` tells its days too.
    std::vector<AwardItem> award;
};

}  // namespace reef
