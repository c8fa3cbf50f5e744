#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace reef {

/// One quadratic Bézier segment, walked at constant speed.
class Bezier {
public:
    /// The direction of travel is from `leg` to `point`; at the very start the two are one.
    struct Place {
        Vec2 point;
        Vec2 leg;
    };

    Bezier(std::array<Vec2, 3> points, double timeLen, bool toCache);

    double getTime() const { return timeLen_; }
    /// The place `t` seconds after the start. The cache has one slot for each sixtieth of a second, and keeps the
    /// place of the first time that fell into it.
    Place getPoint(double t, bool fromCache = false);

private:
    double speedAt(double u) const;
    double lengthTo(double u) const;
    Place placeAt(double t) const;

    std::array<Vec2, 3> points_;
    double timeLen_;
    /// The squared speed is a u² + b u + c.
    double a_ = 0, b_ = 0, c_ = 0;
    /// The closed form of the length breaks down on a line.
    bool straight_ = false;
    double totalLength_ = 0;
    std::vector<std::optional<Place>> cache_;
};

/// A segment as it is written down: start, control and end point, and its duration in seconds.
struct PathSegment {
    std::array<Vec2, 3> points;
    double time = 0;
};

/// Reads "{{x0,y0,x1,y1,x2,y2,time=3.0},{cx,cy,ex,ey,time=4.0}}", in which each later segment starts where the one
/// before it ends. Nothing for any other text.
std::optional<std::vector<PathSegment>> parsePath(std::string_view text);

/// Follows a chain of segments forward in time. Walkers of one path share its segments, and so their caches.
class PathWalker {
public:
    PathWalker() = default;
    /// The segments must outlive the walker.
    explicit PathWalker(std::vector<Bezier>& segments) : segments_(&segments) {}

    /// The place `seconds` after the path's start; nothing once the path is finished.
    std::optional<Bezier::Place> walkTo(double seconds, bool fromCache = true);

private:
    std::vector<Bezier>* segments_ = nullptr;
    std::size_t index_ = 0;
    double passed_ = 0;
};

}  // namespace reef
