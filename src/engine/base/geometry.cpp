/*
 * Computes overlaps, bounding boxes and inverse maps directly from edges and coefficients.
 */
#include "engine/base/geometry.h"

#include <algorithm>
#include <limits>

namespace reef {

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    // A negative extent means the rectangles are apart, and becomes 0.
    return {left, bottom, std::max(0.0f, std::min(right(), other.right()) - left),
            std::max(0.0f, std::min(top(), other.top()) - bottom)};
}

Rect Affine::apply(const Rect& rect) const {
    const Vec2 center = apply(rect.center());
    // Absolute values add up both sides' reach whatever the signs: a 10 by 4 rectangle turned by
    // 90 degrees becomes 4 by 10.
    const float width = std::abs(a * rect.width) + std::abs(c * rect.height);
    const float height = std::abs(b * rect.width) + std::abs(d * rect.height);
    return {center.x - width / 2, center.y - height / 2, width, height};
}

Affine Affine::inverse() const {
    const float determinant = a * d - b * c;
    if (determinant == 0) {
        constexpr float FAR = std::numeric_limits<float>::infinity();
        return {0, 0, 0, 0, FAR, FAR};
    }
    const float k = 1 / determinant;
    // The last two terms undo the translation, which must itself pass through the inverted matrix.
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

}  // namespace reef
