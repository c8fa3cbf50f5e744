#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/editor/path_text.h"
#include "engine/base/geometry.h"

namespace reef::editor {

/// A point in double precision, so that a path read from text goes back to the same whole numbers.
struct Spot {
    double x = 0;
    double y = 0;
};

/// The path being edited: a chain of points in view coordinates, of which the odd places (from 1) are path points and
/// the even ones control points. A time belongs to its point, not to its place, and counts only while the point is a
/// control point. The view shows the whole room in a frame of 80% of the screen, with y upwards; the path text has
/// room coordinates, y downwards.
class PathPoints {
public:
    static constexpr double DATA_TO_VIEW_SCALE = 0.8;
    static constexpr double VIEW_TO_DATA_SCALE = 1.25;
    /// How close a touch must come to a point to pick it.
    static constexpr double POINT_RADIUS = 8;

    struct Point {
        int id = 0;
        Spot at;
        std::optional<double> time;
    };
    /// Start, control and end, in view coordinates.
    struct Curve {
        Spot start, control, end;
    };

    explicit PathPoints(Size room) : room_(room) {}

    const std::vector<Point>& points() const { return points_; }
    /// The first and last corners of the frame in which the room is shown.
    Rect viewport() const;
    Spot toPath(Spot view) const;
    Spot toView(Spot path) const;

    /// These snap what they place to whole view coordinates. Each returns whether it changed anything.
    int add(Spot at);
    bool remove(int id);
    bool move(int id, Spot by);
    bool moveAll(Spot by);
    /// The newest point that lies closer than POINT_RADIUS.
    std::optional<int> pick(Spot at) const;

    bool isControlPoint(int id) const;
    /// DEFAULT_TIME for a point without one.
    double timeOf(int id) const;
    void setTime(int id, double seconds);

    std::vector<Curve> curves() const;
    /// The text of the complete segments; empty for fewer than 3 points.
    std::string text() const;
    /// Replaces every point by the path of the text, unsnapped. A text that cannot be read changes nothing.
    bool apply(std::string_view text);

    /// Keeps the current points, times included, for `undo`.
    void snapshot() { undoStack_.push_back(points_); }
    /// Goes back to the newest snapshot; false without one.
    bool undo();

private:
    std::vector<Point>::iterator find(int id);
    std::vector<Point>::const_iterator find(int id) const;

    Size room_;
    std::vector<Point> points_;
    int lastId_ = 0;
    std::vector<std::vector<Point>> undoStack_;
};

}  // namespace reef::editor
