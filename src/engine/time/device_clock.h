#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace reef {

/// A moment on the local calendar. Months and days count from 1; `weekday` is 0 on Sunday.
struct LocalDate {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 4;
    int yearDay = 1;
};

/// The device's wall clock and calendar. Once `set`, it moves only with the engine's frames, which is how tests
/// drive time by hand. Times beyond the years 1970 to 9999 read as the nearest moment within them.
class DeviceClock {
public:
    /// Seconds since the epoch, with fractions.
    double now() const;
    std::int64_t seconds() const { return static_cast<std::int64_t>(now()); }

    LocalDate localDate(std::int64_t time) const;
    LocalDate today() const { return localDate(seconds()); }
    /// The inverse of `localDate`. Fields out of range carry over, so day 32 is in the next month.
    std::int64_t timeOf(const LocalDate& date) const;
    /// Local time in a strftime pattern such as "%Y.%m.%d". The pattern is never outside input.
    std::string formatDate(const char* pattern, std::int64_t time) const;

    void set(double time) { handDriven_ = time; }
    /// Replaces the system's time zone by a fixed distance east of UTC.
    void setUtcOffset(int seconds) { utcOffset_ = seconds; }
    /// Moves a clock that was `set`; the real one needs no help.
    void advance(double seconds);

private:
    std::optional<double> handDriven_;
    std::optional<int> utcOffset_;
};

DeviceClock& deviceClock();

}  // namespace reef
