#pragma once

#include <string>
#include <string_view>

namespace reef::test {

/// The bytes of a text such as "0004 0103 0007". Spaces are for the reader.
inline std::string hex(std::string_view text) {
    std::string digits(text);
    std::erase(digits, ' ');
    std::string bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        bytes.push_back(static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

}  // namespace reef::test
