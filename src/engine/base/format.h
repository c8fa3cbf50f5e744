#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace reef {

/// One value for a placeholder of `formatText`.
struct FormatArgument {
    FormatArgument(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
    FormatArgument(std::floating_point auto number) : value(static_cast<double>(number)) {}
    FormatArgument(const std::convertible_to<std::string_view> auto& text) : value(std::string_view(text)) {}

    std::variant<std::int64_t, double, std::string_view> value;
};

std::string formatTextWith(std::string_view text, std::span<const FormatArgument> arguments);

/// Fills "%s", "%d", "%02d", "%x" and "%.1f" in order; "%%" is a percent sign. The text comes from a table or a
/// peer, so it may disagree with the arguments: a missing argument is empty, extra ones are ignored, a value of
/// another kind is written as it is, and a "%" that starts no placeholder stays.
template <class... Args>
std::string formatText(std::string_view text, const Args&... args) {
    const std::initializer_list<FormatArgument> arguments{FormatArgument(args)...};
    return formatTextWith(text, arguments);
}

}  // namespace reef
