#pragma once

#include <array>

#include "engine/base/geometry.h"

namespace reef {

/// The battle's tuning.
namespace catchFishConfig {
/// Points a second.
inline constexpr float BulletSpeed = 800;
/// A shot older than this many seconds is not shown.
inline constexpr double MAX_BULLET_ALIVE_TIME = 20;
/// Seconds between two tapped shots, and between two shown shots of another player.
inline constexpr double MIN_FIRE_INTERVAL = 0.1;
}  // namespace catchFishConfig

/// The rows of `fish` that are no ordinary fish.
namespace FishType {
inline constexpr int SAME_FISH = 101;
inline constexpr int THREE_FISH = 102;
inline constexpr int FOUR_FISH = 103;
inline constexpr int LOCAL_BOMB = 104;
inline constexpr int GLOBAL_BOMB = 105;
inline constexpr int COMPOSE_FISH = 106;
inline constexpr int PRIZE_FISH = 201;
inline constexpr int VARI_FISH = 301;
}  // namespace FishType

enum class CatchType { NORMAL = 1, VIP = 2, ARENA = 3 };
enum class PlayerState { NORMAL = 1, OFFLINE = 2, GIVE_UP = 3 };
enum class ArenaType { GOLD = 1, TREASURE = 2 };
enum class ArenaLevel { LEVEL_1 = 1, LEVEL_2 = 2, LEVEL_3 = 3 };

/// Seats count from 1: 1 and 2 are on the top edge, left to right; 3 and 4 on the bottom edge, right to left.
inline constexpr int SEAT_COUNT = 4;

constexpr bool isSeat(int pos) {
    return pos >= 1 && pos <= SEAT_COUNT;
}

/// One point for each seat, in room space: the design area with y pointing down.
struct SeatPoints {
    std::array<Vec2, SEAT_COUNT> points;

    constexpr Vec2 operator[](int seat) const { return points.at(seat - 1); }
};

/// The centres of the guns, and where coins fly to.
inline constexpr SeatPoints GUN_POS{{{{310, 0}, {714, 0}, {714, 576}, {310, 576}}}};
inline constexpr SeatPoints GUN_POS_2{{{{24, 20}, {852, 20}, {852, 551}, {14, 551}}}};

/// From room space to a node's space, and back.
constexpr Vec2 flipY(Vec2 point) {
    return {point.x, SCREEN_SIZE.height - point.y};
}

/// A step of length 1 in room space. Angles are in radians, counter-clockwise as seen on the screen.
inline Vec2 roomDirection(double angle) {
    return {static_cast<float>(std::cos(angle)), static_cast<float>(-std::sin(angle))};
}

}  // namespace reef
