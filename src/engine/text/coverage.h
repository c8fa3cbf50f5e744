#pragma once

#include <cstdint>
#include <vector>

namespace reef {

/// How much of each pixel a shape covers, rows from the top. `left` and `top` lead from the pen to the first pixel.
struct Coverage {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

/// The shape softened by a bell curve that reaches `radius` pixels out.
Coverage blurred(const Coverage& shape, int radius);

}  // namespace reef
