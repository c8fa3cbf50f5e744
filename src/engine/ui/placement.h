#pragma once

#include <optional>

#include "engine/base/geometry.h"

namespace reef {

class Node;

/// A distance in points plus a share of the parent's width or height.
struct Length {
    float points = 0;
    float share = 0;

    static constexpr Length percent(float value) { return {0, value / 100}; }
    constexpr float within(float whole) const { return points + share * whole; }
};

/// Where a node stands along one axis of its parent. The first rule that is given places it; without any it is centred.
struct AxisPlacement {
    /// Of the node's anchor, from the parent's left or bottom edge.
    std::optional<Length> position;
    /// The gap to the left or bottom edge, and to the right or top edge. Both together stretch the node.
    std::optional<Length> low;
    std::optional<Length> high;
    /// Of the node's centre from the parent's.
    std::optional<Length> center;
    std::optional<Length> extent;
};

/// A node's size and position, said in terms of its parent's size.
struct Placement {
    AxisPlacement horizontal;
    AxisPlacement vertical;

    /// Without the sizes that do not depend on the parent's.
    Placement lasting() const;
    /// Sets the sides that the rules give, and leaves the others to the node.
    void resize(Node& node, Size parent) const;
    void move(Node& node, Size parent) const;
};

}  // namespace reef
