/*
 * Turns the text of each box into a whole number and tests the three numbers against fixed ranges.
 */
#include "app/views/super_vip/birth_date.h"

#include <charconv>
#include <cmath>
#include <string>

namespace reef {
namespace {

constexpr long long FIRST_YEAR = 1900, LAST_YEAR = 2016;
constexpr std::size_t YEAR_LENGTH = 4;

long long valueOf(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing text, as in "12a", fails the `end` test. `from_chars` also accepts "inf" and "nan",
    // which have no whole number to convert to.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return 0;
    return static_cast<long long>(std::floor(value + .5));
}

}  // namespace

bool isBirthDate(std::string_view year, std::string_view month, std::string_view day) {
    if (year.size() != YEAR_LENGTH) return false;
    const long long y = valueOf(year), m = valueOf(month), d = valueOf(day);
    return y >= FIRST_YEAR && y <= LAST_YEAR && m >= 1 && m <= 12 && d >= 1 && d <= 31;
}

}  // namespace reef
