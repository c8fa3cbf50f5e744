/*
 * Converts between seconds since the epoch and calendar fields, on a clock that is either the
 * system's or moved by hand. With a fixed UTC offset the zone is plain arithmetic around the UTC
 * functions; without one the system's time zone decides.
 */
#include "engine/time/device_clock.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>

namespace reef {
namespace {

constexpr std::int64_t END_OF_YEAR_9999 = 253'402'214'399;
constexpr int TM_BASE_YEAR = 1900;

std::tm breakDown(std::int64_t time, std::optional<int> utcOffset) {
    const std::time_t moment = std::clamp<std::int64_t>(time, 0, END_OF_YEAR_9999) + utcOffset.value_or(0);
    std::tm fields{};
    // `gmtime_r` gets a moment already shifted by the offset, so its UTC fields read as local
    // time.
    utcOffset ? gmtime_r(&moment, &fields) : localtime_r(&moment, &fields);
    return fields;
}

}  // namespace

double DeviceClock::now() const {
    if (handDriven_) return *handDriven_;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

LocalDate DeviceClock::localDate(std::int64_t time) const {
    const std::tm t = breakDown(time, utcOffset_);
    return {t.tm_year + TM_BASE_YEAR, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, t.tm_wday, t.tm_yday + 1};
}

// `weekday` and `yearDay` are ignored. The -1 lets `mktime` work out whether daylight saving
// applies.
std::int64_t DeviceClock::timeOf(const LocalDate& date) const {
    std::tm fields{.tm_sec = date.second,
                   .tm_min = date.minute,
                   .tm_hour = date.hour,
                   .tm_mday = date.day,
                   .tm_mon = date.month - 1,
                   .tm_year = date.year - TM_BASE_YEAR,
                   .tm_isdst = -1};
    return utcOffset_ ? timegm(&fields) - *utcOffset_ : std::mktime(&fields);
}

std::string DeviceClock::formatDate(const char* pattern, std::int64_t time) const {
    const std::tm fields = breakDown(time, utcOffset_);
    std::array<char, 128> text{};
    // `strftime` returns 0 when the result and its terminator exceed the array, which gives an
    // empty string.
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &fields)};
}

void DeviceClock::advance(double seconds) {
    if (handDriven_) *handDriven_ += seconds;
}

}  // namespace reef
