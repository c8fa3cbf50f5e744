#pragma once

#include <cstdint>
#include <iterator>

namespace reef {

/// Random numbers for play, repeatable from a seed on every machine. Not for secrets.
class Random {
public:
    /// Seeded by the system.
    Random();
    explicit Random(std::uint64_t seed) : state_(seed) {}

    void seed(std::uint64_t seed) { state_ = seed; }

    std::uint64_t next();
    /// Both bounds included.
    int between(int low, int high);
    /// From `low` up to `high`.
    float uniform(float low = 0, float high = 1);
    bool chance(double probability);

    /// One element of a range that is not empty.
    template <class Range>
    const auto& pick(const Range& range) {
        return *std::next(std::begin(range), between(0, static_cast<int>(std::size(range)) - 1));
    }

private:
    double fraction();

    std::uint64_t state_;
};

Random& rng();

}  // namespace reef
