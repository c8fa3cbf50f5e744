#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reef::assets {

/// The pieces between any of the separators, without surrounding blanks; empty pieces are left out.
std::vector<std::string> wordsOf(std::string_view text, std::string_view separators = " \t\r\n");

std::optional<double> asNumber(std::string_view text);

/// Fails unless the whole text is a number.
double numberOf(std::string_view text);

/// The numbers of a list such as "4 .8"; `defaults` gives those left out, and how many there may be.
std::vector<double> numbersOf(std::string_view text, std::vector<double> defaults);

}  // namespace reef::assets
