#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace reef {

/// Appends the `width` low bytes of a value, the most significant first.
inline void appendBigEndian(std::string& bytes, std::uint64_t value, std::size_t width) {
    while (width-- > 0) bytes.push_back(static_cast<char>(value >> (8 * width)));
}

/// The value of up to eight bytes, the most significant first.
inline std::uint64_t readBigEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    for (const char byte : bytes) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

}  // namespace reef
