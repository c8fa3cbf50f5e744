/*
 * Checks a bullet's flight by itself, without a scene or server: it is built from speed, course
 * and starting point, moved by update, and its position and course are read back.
 */
#include "app/models/catch_fish/bullet.h"

#include <gtest/gtest.h>

namespace reef::test {
namespace {

constexpr double HALF_TURN = std::numbers::pi;

TEST(Bullet, FliesStraightAndBouncesOffTheEdges) {
    // At 800 a second one sixtieth covers 13.33. A course of a quarter turn lowers y, so 300
    // becomes 286.67. From x = 5 heading left, 5 are used up to the edge and 8.33 remain for the
    // way back.
    const struct {
        Vec2 from;
        double course;
        Vec2 to;
        double newCourse;
    } flights[] = {
        {{512, 300}, HALF_TURN / 2, {512, 286.67f}, HALF_TURN / 2},
        {{5, 300}, HALF_TURN, {8.33f, 300}, 0},
        {{310, 5}, HALF_TURN / 2, {310, 8.33f}, HALF_TURN * 3 / 2},
        {{1020, 4}, HALF_TURN / 4, {1022.41f, 7.02f}, HALF_TURN * 5 / 4},
    };
    for (const auto& [from, course, to, newCourse] : flights) {
        Bullet bullet(800, course, from);
        bullet.update(1.0 / 60);
        EXPECT_LT(distance(bullet.getPosition(), to), 0.02) << from.x << ", " << from.y;
        EXPECT_NEAR(bullet.getRadian(), newCourse, 1e-9) << from.x << ", " << from.y;
    }
}

TEST(Bullet, NeverSticksInACornerWhateverItsAngle) {
    // Ten seconds in one update are 8000 units and so many bounces at once. The starts lie on an
    // edge or in a corner.
    for (const double course : {0.0, HALF_TURN, 2 * HALF_TURN, -HALF_TURN / 2, 1e300}) {
        for (const Vec2 gun : {Vec2{310, 0}, Vec2{714, 576}, Vec2{0, 0}}) {
            Bullet bullet(800, course, gun);
            bullet.update(10);
            const Vec2 before = bullet.getPosition();
            bullet.update(0.01);
            EXPECT_NE(bullet.getPosition(), before);
            EXPECT_TRUE((Rect{0, 0, 1024, 576}.contains(bullet.getPosition())));
        }
    }
}

}  // namespace
}  // namespace reef::test
