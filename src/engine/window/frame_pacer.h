#pragma once

#include <chrono>

namespace reef {

/// Says when frames are due. Each is due one interval after the last was *due*, so that waking late does not slow the
/// rate; time lost beyond that is given up, so that a stall is not followed by a rush.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(Clock::time_point start) : due_(start) {}

    /// When the next frame should start, asked once at the end of each frame.
    Clock::time_point next(Clock::time_point now, double intervalSeconds) {
        const auto interval = std::chrono::round<Clock::duration>(std::chrono::duration<double>(intervalSeconds));
        due_ += interval;
        if (now > due_ + interval) due_ = now;
        return due_;
    }

private:
    Clock::time_point due_;
};

}  // namespace reef
