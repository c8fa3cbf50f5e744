#pragma once

#include <cstdint>

#include "engine/time/device_clock.h"

namespace reef::server {

/// The Unix time at which today began, or the day that many days later.
inline std::int64_t midnight(const DeviceClock& clock, int daysAhead = 0) {
    const LocalDate today = clock.today();
    return clock.timeOf({.year = today.year, .month = today.month, .day = today.day + daysAhead});
}

}  // namespace reef::server
