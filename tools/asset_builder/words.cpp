/*
 * Splits text into trimmed pieces and reads numbers from them. numbersOf cuts a list with wordsOf
 * and converts each piece with numberOf, which fails where asNumber returns nothing.
 */
#include "asset_builder/words.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "asset_builder/build_error.h"

namespace reef::assets {

std::vector<std::string> wordsOf(std::string_view text, std::string_view separators) {
    constexpr std::string_view BLANKS = " \t\r\n";
    std::vector<std::string> words;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further separator the find gives npos, which is cut to the end of the text so
        // that the last piece counts.
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        const std::string_view word = text.substr(start, end - start);
        if (const std::size_t first = word.find_first_not_of(BLANKS); first != word.npos) {
            words.emplace_back(word.substr(first, word.find_last_not_of(BLANKS) + 1 - first));
        }
        start = end + 1;
    }
    return words;
}

std::optional<double> asNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // A number followed by anything, such as "4px", is refused. from_chars also accepts "inf" and
    // "nan", hence the last test.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

double numberOf(std::string_view text) {
    const auto number = asNumber(text);
    if (!number) fail("\"{}\" is not a number", text);
    return *number;
}

std::vector<double> numbersOf(std::string_view text, std::vector<double> defaults) {
    const auto words = wordsOf(text, " ,");
    // This must come first, as transform writes into defaults without a bound. "4 .8" over {1, 2,
    // 3} gives {4, .8, 3}.
    if (words.size() > defaults.size()) fail("\"{}\" has more than {} numbers", text, defaults.size());
    std::transform(words.begin(), words.end(), defaults.begin(), numberOf);
    return defaults;
}

}  // namespace reef::assets
