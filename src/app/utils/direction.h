#pragma once

#include <initializer_list>
#include <numbers>

/// The four compass directions. Angles are in radians, counter-clockwise from east.
namespace reef::direction {

enum Direction { EAST = 1, NORTH, WEST, SOUTH };

/// A diagonal belongs to the sector that begins there. Angles are not reduced: outside 0 to 2π all is east.
constexpr Direction getDir(double angle) {
    constexpr double HALF_QUARTER = std::numbers::pi / 4;
    for (const Direction dir : {NORTH, WEST, SOUTH}) {
        if (angle >= HALF_QUARTER * (2 * dir - 3) && angle < HALF_QUARTER * (2 * dir - 1)) return dir;
    }
    return EAST;
}

/// The middle of the direction's sector.
constexpr double getAngle(Direction dir) {
    return (dir - EAST) * std::numbers::pi / 2;
}

}  // namespace reef::direction
