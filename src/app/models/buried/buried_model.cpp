/*
 * Tallies steps in a list searched linearly, in order of first occurrence.
 */
#include "app/models/buried/buried_model.h"

#include <algorithm>

namespace reef {

void BuriedModel::setDataByIdAndVal(int code, std::optional<int> id) {
    // An absent id matches only another absent id.
    const auto known =
        std::ranges::find_if(steps_, [&](const Step& step) { return step.val == code && step.id == id; });
    if (known != steps_.end()) {
        ++known->num;
    } else {
        steps_.push_back({.id = id, .val = code, .num = 1});
    }
}

}  // namespace reef
