/*
 * Draws a picture from SVG, bending it if asked, and caches the PNG under a recipe. A straight
 * drawing is rendered at its final size. A bent one is rendered larger, and each result pixel
 * averages the block of large pixels that the bend brings there. The bend is worked out at the
 * target and followed backwards, so the result has no holes.
 */
#include "asset_builder/art/drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "asset_builder/build_error.h"

namespace reef::assets {

namespace {

/// A picture to be bent is drawn this much larger, so that resampling does not blur it.
constexpr int OVERSAMPLING = 3;

struct Shift {
    double x;
    double y;
};

/// How far the pixels at a place have moved; `across` runs from -1 to 1, `fromHead` from 0 to 1.
Shift shiftAt(const Bend& bend, double across, double fromHead) {
    // Zero over the still share next to the head, then rising to 1 at the tail. With a share of
    // 0.3, halfway down the rest at 0.65 gives 0.5. The share must stay below 1, or this divides
    // by zero.
    const double loose = std::max(0.0, (fromHead - bend.stillShare) / (1 - bend.stillShare));
    // A phase from 0 to 1 is one full cycle, so frames at 0 and 1 look the same.
    const double wave = std::sin(2 * std::numbers::pi * (bend.phase - fromHead / bend.waveLength));
    const double along = 2 * fromHead - 1;
    // The swing grows smoothly towards the tail. The curl is full at both ends and zero in the
    // middle. The inward flap keeps the sign of `across`, so both sides move towards the centre,
    // while the downward flap is equal on both.
    return {bend.swing * loose * std::sqrt(loose) * wave + bend.curl * along * along -
                bend.flapInward * across * std::abs(across),
            bend.flapDown * across * across};
}

/// The mean of the large picture's pixels that are bent onto one pixel of the result.
std::uint32_t bentPixel(const Image& large, const Bend& bend, int x, int y) {
    std::array<std::uint32_t, 4> sums{};
    for (int row = y * OVERSAMPLING; row < (y + 1) * OVERSAMPLING; ++row) {
        for (int column = x * OVERSAMPLING; column < (x + 1) * OVERSAMPLING; ++column) {
            // Taken at the pixel's centre. The head is at the bottom row, so the distance from it
            // is counted upwards.
            const Shift shift = shiftAt(bend, 2 * (column + 0.5) / large.width() - 1, 1 - (row + 0.5) / large.height());
            // Shifts are in points: 0.5 becomes 1.5 large pixels, rounded to 2.
            const int fromX = column - static_cast<int>(std::lround(shift.x * OVERSAMPLING));
            const int fromY = row - static_cast<int>(std::lround(shift.y * OVERSAMPLING));
            // A source outside the picture adds nothing but still counts in the division by 9
            // below, so edges fade out.
            if (fromX < 0 || fromY < 0 || fromX >= large.width() || fromY >= large.height()) continue;
            for (std::size_t i = 0; i < sums.size(); ++i) sums[i] += large.at(fromX, fromY) >> (8 * i) & 0xff;
        }
    }
    std::uint32_t pixel = 0;
    for (std::size_t i = 0; i < sums.size(); ++i) pixel |= sums[i] / (OVERSAMPLING * OVERSAMPLING) << (8 * i);
    return pixel;
}

Image rasterise(const Drawing& drawing) {
    if (drawing.bend.isStraight()) return Image::fromSvg(drawing.svg, drawing.width, drawing.height);
    const Image large = Image::fromSvg(drawing.svg, drawing.width * OVERSAMPLING, drawing.height * OVERSAMPLING);
    Image image(drawing.width, drawing.height);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) image.at(x, y) = bentPixel(large, drawing.bend, x, y);
    }
    return image;
}

}  // namespace

std::string Drawing::recipe() const {
    // Names every field of the bend, so a new field stops this from compiling until it is added.
    // It must go into the text too, or the cache would return pictures drawn with another value.
    const auto& [swing, waveLength, stillShare, phase, curl, flapDown, flapInward] = bend;
    return fmt::format("{} {} {} {} {} {} {} {} {} {}", hashOf(svg), width, height, swing, waveLength, stillShare,
                       phase, curl, flapDown, flapInward);
}

std::string Drawing::png(const Cache& cache) const {
    return cache.fetch(cache.keyOf(recipe()), [this] { return rasterise(*this).toPng(); });
}

}  // namespace reef::assets
