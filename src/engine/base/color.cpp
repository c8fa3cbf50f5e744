/*
 * Checks the length and the leading '#' before any digit is read.
 */
#include "engine/base/color.h"

#include <charconv>

namespace reef {

std::optional<Color> Color::parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if ((text.size() != 7 && !hasAlpha) || text.front() != '#') return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    // For "#11223380" the shift leaves 0x112233 for the channels and the cast keeps 0x80 as alpha.
    return hasAlpha ? rgb(value >> 8).withAlpha(static_cast<std::uint8_t>(value)) : rgb(value);
}

}  // namespace reef
