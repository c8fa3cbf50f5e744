/*
 * Expands placeholders by scanning for '%' and copying the text between them unchanged.
 * readPlaceholder parses one candidate, spell turns the argument into text by its own type and the
 * requested kind, and fill pads the result to the width. Arguments are consumed strictly in order.
 */
#include "engine/base/format.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>

namespace reef {
namespace {

struct Placeholder {
    // Starts at 1 for the '%' itself and ends as the number of characters to skip.
    std::size_t length = 1;
    bool zeroPadded = false;
    int width = 0;
    int precision = 6;
    char kind = 's';
};

/// Reads the placeholder at the start of `text`. Widths have at most two digits, so no text can ask for much memory.
std::optional<Placeholder> readPlaceholder(std::string_view text) {
    Placeholder found;
    const auto peek = [&] { return found.length < text.size() ? text[found.length] : '\0'; };
    const auto take = [&](char c) { return peek() == c && ++found.length > 0; };
    const auto number = [&] {
        int value = 0;
        // Stops after two digits: in "%123d" the width is 12, the '3' is then no valid kind, and
        // the '%' stays in the text.
        for (int digits = 0; digits < 2 && peek() >= '0' && peek() <= '9'; ++digits, ++found.length) {
            value = value * 10 + (peek() - '0');
        }
        return value;
    };
    found.zeroPadded = take('0');
    found.width = number();
    // A dot without digits gives precision 0, so "%.f" prints no decimals.
    if (take('.')) found.precision = number();
    // At the end of the text this is '\0', which is rejected below like any other unknown kind.
    found.kind = peek();
    ++found.length;
    if (std::string_view("sdxf").find(found.kind) == std::string_view::npos) return std::nullopt;
    return found;
}

std::string spell(std::string_view text, const Placeholder&) {
    return std::string(text);
}

std::string spell(double number, const Placeholder& placeholder) {
    if (placeholder.kind == 'f') return fmt::format("{:.{}f}", number, placeholder.precision);
    if (placeholder.kind == 's') return fmt::format("{:.14g}", number);
    // Serves 'd' and 'x' alike, cutting toward zero: 2.9 gives "2".
    return fmt::format("{:.0f}", std::trunc(number) + 0.0);  // Adding 0 turns -0 into 0.
}

std::string spell(std::int64_t number, const Placeholder& placeholder) {
    if (placeholder.kind == 'f') return spell(static_cast<double>(number), placeholder);
    return placeholder.kind == 'x' ? fmt::format("{:x}", number) : fmt::to_string(number);
}

std::string fill(const Placeholder& placeholder, const FormatArgument& argument) {
    std::string text = std::visit([&](auto value) { return spell(value, placeholder); }, argument.value);
    // Counts bytes, so a character of several bytes uses up more than one place of the width.
    const int missing = placeholder.width - static_cast<int>(text.size());
    if (missing <= 0) return text;
    if (!placeholder.zeroPadded) return text.insert(0, missing, ' ');
    // Zeros go behind a minus sign: -5 with "%03d" gives "-05".
    return text.insert(text.starts_with('-') ? 1 : 0, missing, '0');
}

}  // namespace

std::string formatTextWith(std::string_view text, std::span<const FormatArgument> arguments) {
    std::string result;
    std::size_t next = 0;
    for (std::size_t at = 0; (at = text.find('%')) != std::string_view::npos;) {
        result += text.substr(0, at);
        text.remove_prefix(at);
        if (const auto placeholder = readPlaceholder(text)) {
            if (next < arguments.size()) result += fill(*placeholder, arguments[next++]);
            text.remove_prefix(placeholder->length);
        } else {
            result += '%';
            text.remove_prefix(text.starts_with("%%") ? 2 : 1);
        }
    }
    return result.append(text);
}

}  // namespace reef
