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
    std::string digits = std::to_string(amount < 0 ? -amount : amount);
    if (english) {
        for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
            digits.insert(static_cast<std::size_t>(at), ",");
    }
    return (amount < 0 ? "-" : "") + digits;
}

}  // namespace reef::server
