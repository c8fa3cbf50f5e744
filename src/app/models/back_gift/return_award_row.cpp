/*
 * Reads a returning player's gift and translates its item names.
 */
#include "app/models/back_gift/return_award_row.h"

#include "app/utils/lang.h"
#include "utils/json.h"

namespace reef {

ReturnAwardRow ReturnAwardRow::fromJson(const Json& row) {
    auto items = row["award"].as<std::vector<AwardItem>>();
    for (AwardItem& item : items) {
        // An empty name means none, so it is not looked up.
        if (!item.name.empty()) item.name = _LANG(item.name);
    }
    return {std::move(items)};
}

}  // namespace reef
