/*
 * Checks the curves that fish paths are made of, and the text they are read from. `parsePath`
 * turns text into segments, a `Bezier` built from one gives the place at a time within it, and a
 * `PathWalker` maps the time since the start of the whole path onto its segments. A result's `leg`
 * is a place behind `point`, so their difference is the heading.
 */
#include <gtest/gtest.h>

#include "utils/bezier_utils.h"

namespace reef::test {
namespace {

using Points = std::array<Vec2, 3>;

constexpr Points ARC{{{1080, 483}, {1003, 116}, {734, 34}}};

// Lines are the degenerate cases. With the control point halfway, the quadratic term vanishes; at
// the start, the plain curve would set off from rest; beyond the end, it would reach x = 267 and
// turn back to 200.
TEST(Bezier, IsWalkedAtConstantSpeedAlsoWhereItIsALine) {
    constexpr int STEPS = 200;
    constexpr double SECONDS = 4;
    const std::pair<const char*, Points> cases[] = {
        {"an arc", ARC},
        {"a sharp bend", {{{756, 384}, {872, 699}, {361, 286}}}},
        {"a line with its control point halfway", {{{0, 0}, {100, 100}, {200, 200}}}},
        {"a line with its control point near the end", {{{0, 0}, {180, 90}, {200, 100}}}},
        {"a line with its control point beyond the end", {{{0, 0}, {400, 200}, {200, 100}}}},
        {"a line with its control point at the start", {{{0, 0}, {0, 0}, {200, 100}}}},
        {"a line with its control point at the end", {{{0, 0}, {200, 100}, {200, 100}}}},
    };
    for (const auto& [name, points] : cases) {
        SCOPED_TRACE(name);
        Bezier segment(points, SECONDS, false);
        EXPECT_EQ(segment.getPoint(0).point, points[0]);
        EXPECT_EQ(segment.getPoint(0).leg, points[0]);
        EXPECT_LT(distance(segment.getPoint(SECONDS).point, points[2]), 0.01);

        const auto at = [&](int step) { return segment.getPoint(SECONDS * step / STEPS); };
        const float stride = distance(at(0).point, at(1).point);
        // Starts at 1 because at 0 `leg` equals `point` and gives no heading.
        for (int step = 1; step < STEPS; ++step) {
            const Vec2 moved = at(step + 1).point - at(step).point;
            const Vec2 heading = at(step).point - at(step).leg;
            ASSERT_NEAR(distance(moved, {}), stride, stride / 50) << step;
            // A positive dot product means that the next move is within 90 degrees of the heading.
            ASSERT_GT(moved.x * heading.x + moved.y * heading.y, 0) << step;
        }
    }
}

TEST(Bezier, NudgesTheEndOfAnUprightOrLevelSegment) {
    // A coordinate that start and end share is raised by 1 at the end, so a segment of no length
    // ends at 6, 6.
    const std::pair<Points, Vec2> cases[] = {{{{{5, 0}, {5, 30}, {5, 200}}}, {6, 200}},
                                             {{{{0, 5}, {30, 5}, {200, 5}}}, {200, 6}},
                                             {{{{5, 5}, {5, 5}, {5, 5}}}, {6, 6}}};
    for (const auto& [points, end] : cases) EXPECT_LT(distance(Bezier(points, 2, false).getPoint(2).point, end), 0.01);
}

TEST(Bezier, ASlotKeepsItsFirstPlaceAndALookAheadLeavesItAlone) {
    Bezier cached(ARC, 3, true);
    Bezier plain(ARC, 3, false);
    // Asked before anything is stored, to show that a look-ahead does not fill the slot that 1 and
    // 1.005 share.
    const Vec2 ahead = cached.getPoint(1.005).point;
    const Vec2 first = cached.getPoint(1, true).point;

    EXPECT_NE(first, ahead);
    EXPECT_EQ(cached.getPoint(1.005, true).point, first);
    EXPECT_EQ(cached.getPoint(1.005).point, ahead);
    EXPECT_EQ(plain.getPoint(1, true).point, first);
    EXPECT_EQ(plain.getPoint(1.005, true).point, ahead);
    // A time far past the end gives the end point.
    EXPECT_LT(distance(cached.getPoint(1e9, true).point, ARC[2]), 0.01);
}

TEST(FishPath, AJoinBelongsToTheLaterSegmentAndTheEndToNone) {
    // A later segment lists only its control point and end, as it starts where the one before
    // ended.
    const auto written = parsePath("{{1080,483,1003,116,734,34,time=3.0},{566,27,-97,482,time=4.5}}").value();
    std::vector<Bezier> segments;
    for (const PathSegment& segment : written) segments.emplace_back(segment.points, segment.time, true);
    PathWalker walker(segments);

    EXPECT_EQ(walker.walkTo(0).value().point, (Vec2{1080, 483}));
    // The first segment would give a `leg` short of its end; the second, at its own time 0, gives
    // the join itself.
    EXPECT_EQ(walker.walkTo(3).value().leg, (Vec2{734, 34}));
    EXPECT_LT(distance(walker.walkTo(7.499).value().point, {-97, 482}), 1);
    EXPECT_FALSE(walker.walkTo(7.5));
}

TEST(FishPath, OnlyTheEditorsOwnTextIsRead) {
    // Near misses of the accepted form, such as a time without exactly one decimal, a space, or a
    // later segment with three points.
    for (const char* text : {"", "{}", "{{1,2,3,4,time=3.0}}", "{{1,2,3,4,5,6,time=3}}", "{{1,2,3,4,5,6,time=3.25}}",
                             "{{1,2,3,4,5,6,time=-3.0}}", "{{1.5,2,3,4,5,6,time=3.0}}", "{{1, 2,3,4,5,6,time=3.0}}",
                             "{{1,2,3,4,5,6,time=3.0}", "{{1,2,3,4,5,6,time=3.0},}", "{{1,2,3,4,5,6,time=3.0}}x",
                             "{{1,2,3,4,5,6,time=3.0},{1,2,3,4,5,6,time=3.0}}", "{{99999999999,2,3,4,5,6,time=3.0}}"}) {
        EXPECT_FALSE(parsePath(text)) << text;
    }
}

}  // namespace
}  // namespace reef::test
