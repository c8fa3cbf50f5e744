#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace reef {

/// A countdown as "hh:mm:ss". Fractions are dropped, a negative time reads as zero, and hours run past 24.
std::string formatLeftTime(double seconds);

/// A day in the device's time zone as the language writes it (the text `YEAR_MONTH_DAY`): "2026年3月5日", "2026-03-05".
std::string formatDay(std::int64_t time);

/// A moment in the device's time zone as the language writes it: "2026年3月5日 14:03:09", "05 Mar 2026 14:03:09". For
/// the dates whose form no screen fixes.
std::string formatDateTime(std::int64_t time);

/// From ten thousand on, a number is written in the language's larger unit: "1.2万" or "12.3K".
inline constexpr std::int64_t INDENT_THRESHOLD = 10000;

/// The number as display text: in full below the threshold, else in the larger unit with at most one decimal, rounded
/// down. The unit is worth 10,000 in Chinese and 1,000 in English; `unit` replaces only its text.
std::string indentNum(std::int64_t number, std::int64_t threshold = INDENT_THRESHOLD, std::string_view unit = {});

}  // namespace reef
