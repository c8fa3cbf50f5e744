#pragma once

#include "engine/base/geometry.h"

namespace reef {

class Node;

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// Lines a node's visible children up from its top left corner: in a row, in a column, or in a grid of equal cells.
struct Flow {
    enum class Kind { row, column, grid };

    Kind kind = Kind::column;
    /// Between neighbours, across and down.
    Vec2 gap;
    Insets padding;
    /// Of a grid.
    int columns = 1;
    /// Where the children stand in the room that is left over: 0 is left or top, 1 right or bottom.
    Vec2 alignment;

    /// What is left of `area` inside the padding.
    Size inner(Size area) const;
    /// The size that the children and the padding need.
    Size extent(const Node& parent) const;
    void arrange(Node& parent) const;
};

}  // namespace reef
