/*
 * Stores luck by item id, filled whole by setInfo and entry by entry by updateInfo, and formats it
 * as a percentage without floating point.
 */
#include "app/models/bless/bless_model.h"

#include <algorithm>

#include "app/utils/lang.h"

namespace reef {

BlessRow BlessRow::fromJson(const Json& row) {
    return {row["id"].asInt(), _LANG(row["content"].asString()), row["icon"].asString()};
}

void BlessModel::setInfo(const std::vector<msg::bless::Luck>& infos) {
    // Items missing from the new list must not keep their old luck.
    luck_.clear();
    for (const auto& entry : infos) luck_[entry.id] = entry.luckValue;
    hasInfo_ = true;
    dispatchEvent(EVENT_GET_INFO);
}

std::string BlessModel::percentOf(int luck) {
    // A millionth of full luck is a ten-thousandth of a percent.
    const int shown = std::clamp(luck, 0, FULL_LUCK);
    std::string text = std::to_string(shown / 10000);
    if (const int fraction = shown % 10000; fraction != 0) {
        std::string digits = std::to_string(fraction);
        // Restores leading zeros: 500 gives "0500", trimmed to "05", hence "0.05%". The trimming
        // ends because a nonzero fraction has a nonzero digit.
        digits.insert(0, 4 - digits.size(), '0');
        while (digits.back() == '0') digits.pop_back();
        text += "." + digits;
    }
    return text + "%";
}

int BlessModel::luckOf(int id) const {
    const auto found = luck_.find(id);
    return found != luck_.end() ? found->second : 0;
}

void BlessModel::updateInfo(const Blessed& blessed) {
    luck_[blessed.id] = blessed.luckValue;
    dispatchEvent(EVENT_BLEES_SUC, blessed);
}

}  // namespace reef
