/*
 * Generates numbers from a 64-bit state that each draw advances, so the same seed and order of
 * calls repeat the same results.
 */
#include "engine/time/random.h"

#include <random>

#include "engine/base/error.h"

namespace reef {

Random::Random() {
    std::random_device device;
    // The cast widens the first half before the shift by 32.
    state_ = std::uint64_t{device()} << 32 | device();
}

// SplitMix64. The standard distributions differ between libraries, which would make seeds unportable.
std::uint64_t Random::next() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return z ^ z >> 31;
}

int Random::between(int low, int high) {
    // `pick` on an empty range ends here, as between(0, -1).
    if (high < low) fail("no number lies between {} and {}", low, high);
    // Counted in 64 bits, because the full range of int holds 2^32 numbers.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
}

float Random::uniform(float low, float high) {
    return static_cast<float>(low + (high - low) * fraction());
}

bool Random::chance(double probability) {
    return fraction() < probability;
}

double Random::fraction() {
    // The top 53 bits fit a double exactly, so the result stays below 1 and `chance(1)` is always
    // true.
    return static_cast<double>(next() >> 11) * 0x1p-53;
}

}  // namespace reef
