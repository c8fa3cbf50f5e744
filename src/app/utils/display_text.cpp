/*
 * Turns times and amounts into text for display, with the wording and units chosen by language.
 */
#include "app/utils/display_text.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/global.h"
#include "app/models/catalogues.h"
#include "app/utils/lang.h"
#include "engine/base/format.h"
#include "engine/time/device_clock.h"

namespace reef {

std::string formatLeftTime(double seconds) {
    constexpr double LONGEST = 1e12;  // Keeps a server's nonsense convertible to an integer.
    // Negative and NaN input fail the comparison and become 0.
    const auto whole = static_cast<std::int64_t>(seconds > 0 ? std::min(seconds, LONGEST) : 0);
    // 3725 seconds give 01:02:05. Hours are not wrapped into days, so 360000 seconds give
    // 100:00:00.
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

std::string formatDay(std::int64_t time) {
    const LocalDate date = deviceClock().localDate(time);
    return formatText(_LANG("YEAR_MONTH_DAY"), date.year, date.month, date.day);
}

std::string formatDateTime(std::int64_t time) {
    // The English month names have no Chinese counterpart of three letters; Chinese writes the day in numbers.
    if (global().isEnglish()) return deviceClock().formatDate("%d %b %Y %X", time);
    return formatDay(time) + " " + deviceClock().formatDate("%X", time);
}

std::string indentNum(std::int64_t number, std::int64_t threshold, std::string_view unit) {
    const std::int64_t worth = global().isEnglish() ? 1000 : 10000;
    // A threshold below the unit's worth has no effect, so the shortened number is at least 1.
    if (number < std::max(threshold, worth)) return countOf(number);

    std::string text = std::to_string(number / worth);
    // Cuts off and does not round: in Chinese 12990 becomes 1.2 units, and 10500 becomes plain 1
    // because its tenths are 0.
    if (const std::int64_t tenths = number % worth * 10 / worth; tenths > 0) text += fmt::format(".{}", tenths);
    return text + (unit.empty() ? _LANG("NUMBER_INDENT_UNIT") : std::string(unit));
}

}  // namespace reef
