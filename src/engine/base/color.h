#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace reef {

/// Eight bits a channel, alpha not premultiplied.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    /// From 0xRRGGBB.
    static constexpr Color rgb(std::uint32_t value) {
        return {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                static_cast<std::uint8_t>(value)};
    }
    /// From "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> parse(std::string_view text);

    constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;
};

namespace color {
inline constexpr Color WHITE{255, 255, 255}, BLACK{0, 0, 0}, CLEAR{0, 0, 0, 0};
inline constexpr Color RED{255, 0, 0}, GREEN{0, 255, 0}, YELLOW{255, 255, 0};
}  // namespace color

}  // namespace reef
