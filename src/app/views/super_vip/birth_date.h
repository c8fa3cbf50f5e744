#pragma once

#include <string_view>

namespace reef {

/// Whether a birthday typed in three boxes passes: a year of four characters from 1900 to 2016, a month from 1 to 12
/// and a day from 1 to 31, in any month. Each is read as a number and rounded, halves up; what is no number counts 0.
bool isBirthDate(std::string_view year, std::string_view month, std::string_view day);

}  // namespace reef
