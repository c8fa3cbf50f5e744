/*
 * Keeps the edited path as a single chain of points and works out everything else from it: the
 * curves, the path text and each point's role. The role follows from the index, counted from 0:
 * odd indexes are control points, so adding, removing or undoing can change what a point means.
 * Callers name points by id, which find looks up afresh each time. text and apply pass through
 * toPath and toView, which undo each other, and undo replaces the chain by a full copy.
 */
#include "app/views/editor/path_points.h"

#include <algorithm>
#include <cmath>

namespace reef::editor {
namespace {

/// The share of the room that lies between the screen's edge and the frame.
constexpr double MARGIN = 0.1;

// Halves go away from zero: 10.5 becomes 11 and -10.5 becomes -11.
Spot snapped(Spot spot) {
    return {std::round(spot.x), std::round(spot.y)};
}

}  // namespace

Rect PathPoints::viewport() const {
    const auto margin = static_cast<float>(MARGIN);
    return {room_.width * margin, room_.height * margin, room_.width * (1 - 2 * margin),
            room_.height * (1 - 2 * margin)};
}

// Takes off the margin, enlarges and turns y over. In a room of 1000 by 500, the frame's upper
// left corner (100, 450) gives x = 0 and y = 500 - 400 * 1.25 = 0, the room's origin; toView takes
// (0, 0) back to (100, 450).
Spot PathPoints::toPath(Spot view) const {
    return {(view.x - MARGIN * room_.width) * VIEW_TO_DATA_SCALE,
            room_.height - (view.y - MARGIN * room_.height) * VIEW_TO_DATA_SCALE};
}

Spot PathPoints::toView(Spot path) const {
    return {path.x * DATA_TO_VIEW_SCALE + MARGIN * room_.width,
            room_.height - (path.y * DATA_TO_VIEW_SCALE + MARGIN * room_.height)};
}

int PathPoints::add(Spot at) {
    // lastId_ only grows, and undo does not set it back, so an id held by a caller cannot come to
    // mean a different point.
    points_.push_back({.id = ++lastId_, .at = snapped(at)});
    return lastId_;
}

bool PathPoints::remove(int id) {
    const auto point = find(id);
    if (point == points_.end()) return false;
    // Every later point moves up one place and changes role: without the second point, the third
    // becomes the control point. Times stay with their points.
    points_.erase(point);
    return true;
}

bool PathPoints::move(int id, Spot by) {
    const auto point = find(id);
    if (point == points_.end()) return false;
    point->at = snapped({point->at.x + by.x, point->at.y + by.y});
    return true;
}

bool PathPoints::moveAll(Spot by) {
    for (Point& point : points_) point.at = snapped({point.at.x + by.x, point.at.y + by.y});
    return !points_.empty();
}

std::optional<int> PathPoints::pick(Spot at) const {
    // Searched from the back, so the later of two overlapping points wins. An offset of (5, 5) is
    // about 7.07 away and hits; (6, 6) is about 8.49 and misses.
    for (auto point = points_.rbegin(); point != points_.rend(); ++point) {
        if (std::hypot(point->at.x - at.x, point->at.y - at.y) < POINT_RADIUS) return point->id;
    }
    return std::nullopt;
}

bool PathPoints::isControlPoint(int id) const {
    const auto point = find(id);
    return point != points_.end() && (point - points_.begin()) % 2 == 1;
}

double PathPoints::timeOf(int id) const {
    const auto point = find(id);
    return point != points_.end() && point->time ? *point->time : DEFAULT_TIME;
}

void PathPoints::setTime(int id, double seconds) {
    if (const auto point = find(id); point != points_.end()) point->time = seconds;
}

std::vector<PathPoints::Curve> PathPoints::curves() const {
    std::vector<Curve> curves;
    // Steps from one control point to the next, and needs a point after it. Neighbouring curves
    // share a point: five points give the curves 0-1-2 and 2-3-4.
    for (std::size_t control = 1; control + 1 < points_.size(); control += 2) {
        curves.push_back({points_[control - 1].at, points_[control].at, points_[control + 1].at});
    }
    return curves;
}

std::string PathPoints::text() const {
    std::vector<TextPoint> written;
    for (const Point& point : points_) {
        const Spot at = toPath(point.at);
        written.push_back({.x = at.x, .y = at.y, .time = point.time.value_or(DEFAULT_TIME)});
    }
    return writePathText(written);
}

bool PathPoints::apply(std::string_view text) {
    // The whole text is read before the chain is cleared, so a failure leaves the points alone.
    const auto segments = readPathText(text);
    if (!segments) return false;
    points_.clear();
    for (const TextSegment& segment : *segments) {
        for (std::size_t i = 0; i + 1 < segment.numbers.size(); i += 2) {
            points_.push_back({.id = ++lastId_, .at = toView({segment.numbers[i], segment.numbers[i + 1]})});
            // The control point is the first pair of a later segment, and the second of the first.
            const std::size_t controlPair = segment.numbers.size() == 6 ? 2 : 0;
            if (i == controlPair) points_.back().time = segment.time;
        }
    }
    return true;
}

bool PathPoints::undo() {
    if (undoStack_.empty()) return false;
    // The state being left is not kept, so an undo cannot itself be undone.
    points_ = std::move(undoStack_.back());
    undoStack_.pop_back();
    return true;
}

std::vector<PathPoints::Point>::iterator PathPoints::find(int id) {
    return std::ranges::find(points_, id, &Point::id);
}

std::vector<PathPoints::Point>::const_iterator PathPoints::find(int id) const {
    return std::ranges::find(points_, id, &Point::id);
}

}  // namespace reef::editor
