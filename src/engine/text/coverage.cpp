#include "engine/text/coverage.h"

#include <cmath>
#include <numeric>

namespace reef {
namespace {

std::vector<float> bellCurve(int radius) {
    const float deviation = static_cast<float>(radius) / 2;
    std::vector<float> weights;
    for (int step = -radius; step <= radius; ++step) {
        weights.push_back(std::exp(-static_cast<float>(step * step) / (2 * deviation * deviation)));
    }
    const float sum = std::accumulate(weights.begin(), weights.end(), 0.f);
    for (float& weight : weights) weight /= sum;
    return weights;
}

/// Spreads every row by `weights` and swaps rows with columns, so that two calls blur both ways.
std::vector<float> spreadAndTranspose(const std::vector<float>& image, size_t rows, const std::vector<float>& weights) {
    const size_t columns = image.size() / rows;
    std::vector<float> result((columns + weights.size() - 1) * rows);
    for (size_t row = 0; row < rows; ++row) {
        for (size_t column = 0; column < columns; ++column) {
            const float value = image[row * columns + column];
            if (value == 0) continue;
            for (size_t tap = 0; tap < weights.size(); ++tap)
                result[(column + tap) * rows + row] += value * weights[tap];
        }
    }
    return result;
}

}  // namespace

Coverage blurred(const Coverage& shape, int radius) {
    if (radius <= 0 || shape.pixels.empty()) return shape;
    Coverage soft{shape.left - radius, shape.top + radius, shape.width + 2 * radius, shape.height + 2 * radius};
    const std::vector<float> weights = bellCurve(radius);
    const auto across = spreadAndTranspose({shape.pixels.begin(), shape.pixels.end()}, shape.height, weights);
    soft.pixels.reserve(static_cast<size_t>(soft.width) * soft.height);
    for (const float value : spreadAndTranspose(across, soft.width, weights)) {
        soft.pixels.push_back(static_cast<uint8_t>(std::lround(value)));
    }
    return soft;
}

}  // namespace reef
