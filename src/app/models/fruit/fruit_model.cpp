/*
 * Tracks the free spins and checks the server's symbols. symbolsOf turns a raw answer into the
 * fixed-size array that rollSuc takes, so an answer has to pass it first.
 */
#include "app/models/fruit/fruit_model.h"

#include "app/utils/table.h"

namespace reef {

FruitRow FruitRow::fromJson(const Json& row) {
    return {row["id"].asInt(), row["award"].asInt(), row["icon"].asString(), row["rank"].asInt()};
}

void FruitModel::setInfo(int freeTimes) {
    freeTimes_ = freeTimes;
    dispatchEvent(EVENT_GET_INFO);
}

std::optional<FruitModel::Symbols> FruitModel::symbolsOf(const std::vector<int>& nums) {
    if (nums.size() != REELS) return std::nullopt;
    Symbols symbols{};
    for (std::size_t reel = 0; reel < REELS; ++reel) {
        // One number that is not in the table rejects the whole answer, so no partly filled result
        // gets out.
        if (_CONFIG<FruitRow>().find(nums[reel]) == nullptr) return std::nullopt;
        symbols[reel] = nums[reel];
    }
    return symbols;
}

void FruitModel::rollSuc(const Symbols& symbols) {
    // The count stops at 0, and stays unset if setInfo has not run. It is lowered before the
    // event, so listeners read the new value.
    if (getFreeTimes() > 0) freeTimes_ = getFreeTimes() - 1;
    dispatchEvent(EVENT_ROLL, symbols);
}

}  // namespace reef
