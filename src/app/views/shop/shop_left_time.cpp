/*
 * Splits the seconds into hours, minutes and seconds and picks one of three translated texts by
 * which parts are zero.
 */
#include "app/views/shop/shop_left_time.h"

#include <cmath>

#include "app/utils/lang.h"
#include "engine/base/format.h"

namespace reef {

std::string shopLeftTimeText(double secondsLeft) {
    // Zero is not over yet: 0.4 is floored to 0 and still gives a text.
    if (secondsLeft < 0) return {};
    const auto left = static_cast<long long>(std::floor(secondsLeft));
    // 3725 gives 1, 2 and 5, shown as hours and minutes; 7200 gives 2, 0 and 0, shown as hours
    // alone.
    const long long hours = left / 3600, minutes = left % 3600 / 60, seconds = left % 60;
    if (hours == 0) return formatText(_LANG("SHOP_LIMIT_GUN_LEFT_TIME_2"), minutes, seconds);
    if (minutes > 0) return formatText(_LANG("SHOP_LIMIT_GUN_LEFT_TIME_3"), hours, minutes);
    return formatText(_LANG("SHOP_LIMIT_GUN_LEFT_TIME_4"), hours);
}

}  // namespace reef
