#include "engine/ui/flow.h"

#include <algorithm>
#include <vector>

#include "engine/scene/node.h"

namespace reef {
namespace {

/// A child's room, with y counted down from the top of the block of all children.
struct Cell {
    Node* node;
    Rect area;
};

std::vector<Cell> visibleChildren(const Node& parent) {
    std::vector<Cell> cells;
    for (const auto& child : parent.children()) {
        const Rect bounds = child->bounds();
        if (child->isVisible()) cells.push_back({child.get(), {0, 0, bounds.width, bounds.height}});
    }
    return cells;
}

Size blockOf(const std::vector<Cell>& cells) {
    Size block;
    for (const Cell& cell : cells) {
        block = {std::max(block.width, cell.area.right()), std::max(block.height, cell.area.top())};
    }
    return block;
}

std::vector<Cell> cellsOf(const Flow& flow, const Node& parent) {
    std::vector<Cell> cells = visibleChildren(parent);
    const Size largest = blockOf(cells);
    const int columns = std::max(flow.columns, 1);
    Vec2 next;
    int index = 0;
    for (Cell& cell : cells) {
        const Size own = cell.area.size();
        if (flow.kind == Flow::Kind::row) {
            cell.area = {next.x, 0, own.width, largest.height};
        } else if (flow.kind == Flow::Kind::column) {
            cell.area = {0, next.y, largest.width, own.height};
        } else {
            const int row = index / columns;
            cell.area = {static_cast<float>(index % columns) * (largest.width + flow.gap.x),
                         static_cast<float>(row) * (largest.height + flow.gap.y), largest.width, largest.height};
        }
        next += Vec2{own.width, own.height} + flow.gap;
        ++index;
    }
    return cells;
}

}  // namespace

Size Flow::inner(Size area) const {
    return {std::max(area.width - padding.left - padding.right, 0.f),
            std::max(area.height - padding.top - padding.bottom, 0.f)};
}

Size Flow::extent(const Node& parent) const {
    const Size block = blockOf(cellsOf(*this, parent));
    return {block.width + padding.left + padding.right, block.height + padding.top + padding.bottom};
}

void Flow::arrange(Node& parent) const {
    const std::vector<Cell> cells = cellsOf(*this, parent);
    const Size block = blockOf(cells);
    const Size room = inner(parent.size());
    const float left = padding.left + (room.width - block.width) * alignment.x;
    const float top = parent.size().height - padding.top - (room.height - block.height) * alignment.y;
    for (const auto& [node, area] : cells) {
        const Rect bounds = node->bounds();
        const Vec2 corner{left + area.x + (area.width - bounds.width) * alignment.x,
                          top - area.y - (area.height - bounds.height) * alignment.y - bounds.height};
        node->setPosition(node->position() + corner - bounds.origin());
    }
}

}  // namespace reef
