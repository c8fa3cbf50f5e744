#pragma once

#include "engine/base/geometry.h"

namespace reef {

/// `cancelled` ends a touch that is no tap: it was lifted beside its widget, became a drag, or the system took it.
enum class TouchPhase { began, moved, ended, cancelled };

/// One step of the finger or the mouse, in points on the screen.
struct Touch {
    TouchPhase phase = TouchPhase::began;
    Vec2 point;
    /// Where the touch began, and where its previous step was.
    Vec2 start;
    Vec2 previous;

    bool isOver() const { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }
};

/// A node that can be touched. The topmost one that accepts a touch gets all of it, and nothing beneath it does.
class TouchTarget {
public:
    virtual ~TouchTarget() = default;

    virtual bool acceptsTouchAt(Vec2 point) const = 0;
    virtual void handleTouch(const Touch& touch) = 0;
    /// Asked as a descendant's touch begins or moves. True cancels it there and continues it here.
    virtual bool takesOverTouch(const Touch&) const { return false; }
    /// True keeps every ancestor from taking this node's touch over.
    virtual bool keepsTouch(const Touch&) const { return false; }
};

}  // namespace reef
