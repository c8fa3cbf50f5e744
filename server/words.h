#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace reef::server {

/// A text of the server's own, in both languages that it speaks. A server serves the players of one language (the
/// protocol does not say which one a client shows), and `Feature::say` picks that one.
struct Words {
    std::string_view cn;
    std::string_view english;
};

/// A whole amount as a server of the language writes it, as the game itself does: "500,000" in English, "500000" in
/// Chinese.
inline std::string writtenAmount(std::int64_t amount, bool english) {
    const std::string digits = std::to_string(amount);
    if (!english) return digits;
    const std::size_t sign = amount < 0 ? 1 : 0;
    std::string written = digits.substr(0, sign);
    for (std::size_t at = sign; at < digits.size(); ++at) {
        if (at > sign && (digits.size() - at) % 3 == 0) written += ',';
        written += digits[at];
    }
    return written;
}

}  // namespace reef::server
