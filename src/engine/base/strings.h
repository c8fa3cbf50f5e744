#pragma once

#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reef {

/// Case changes and comparisons touch the letters A to Z only.
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);
bool equalsIgnoringCase(std::string_view a, std::string_view b);

/// Without ASCII white space at either end.
std::string_view trim(std::string_view text);
/// Keeps empty fields, so there is always one field more than separators.
std::vector<std::string_view> split(std::string_view text, char separator);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The number that the whole text spells, white space at its ends aside.
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    text = trim(text);
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
    return value;
}

/// Bytes that are not UTF-8 read as U+FFFD in all of these.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);
std::size_t utf8Length(std::string_view text);
/// `count` characters from the character `first` (from 0); as many of them as there are.
std::string utf8Substring(std::string_view text, std::size_t first, std::size_t count = std::string::npos);

}  // namespace reef
