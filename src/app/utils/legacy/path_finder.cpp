/*
 * Finds paths on a grid by breadth-first search, behind a handle that passes calls to a
 * replaceable backend. `setMapData` has to supply a fitting map before `getPath` can find
 * anything. The search asks `isOpen` about each cell it may enter and remembers where it came
 * from, then follows those records back from the end.
 */
#include "app/utils/legacy/path_finder.h"

#include <algorithm>
#include <deque>

namespace reef::legacy {

void GridPathFinder::init(int /*findersMode*/, int /*searchMode*/, int /*heuristicMode*/, bool tunnel) {
    tunnel_ = tunnel;
}

void GridPathFinder::setMapData(std::vector<int> mapData, int blockVal, int width, int height) {
    // The cast comes before the multiplication, so the product is taken in `size_t` and not in
    // `int`.
    const bool fits = width > 0 && height > 0 && mapData.size() == static_cast<std::size_t>(width) * height;
    // Data that does not fit leaves a map of size zero, on which no cell is open and every search
    // finds nothing.
    cells_ = fits ? std::move(mapData) : std::vector<int>();
    blockVal_ = blockVal;
    width_ = fits ? width : 0;
    height_ = fits ? height : 0;
}

void GridPathFinder::modifyMapData(std::vector<int> mapData) {
    // Data of another length is ignored and the old cells stay, as width and height would no
    // longer match.
    if (mapData.size() == cells_.size()) cells_ = std::move(mapData);
}

bool GridPathFinder::isOpen(GridPoint cell, const GridFilter& filter) const {
    if (cell.x < 0 || cell.y < 0 || cell.x >= width_ || cell.y >= height_) return false;
    // The bounds check above must come first, since it guards this index and spares the filter
    // cells off the map. With a width of 10, cell (3, 2) is at index 23.
    return cells_[static_cast<std::size_t>(cell.y) * width_ + cell.x] != blockVal_ && (!filter || filter(cell));
}

std::optional<GridPath> GridPathFinder::getPath(GridPoint start, GridPoint end, const GridFilter& filter) {
    if (!isOpen(start, filter) || !isOpen(end, filter)) return std::nullopt;
    const auto indexOf = [this](GridPoint cell) { return static_cast<std::size_t>(cell.y) * width_ + cell.x; };
    std::vector<std::optional<GridPoint>> cameFrom(cells_.size());
    // The start is its own predecessor, which marks it as visited and ends the walk back. If start
    // and end are the same, the path is that one cell.
    cameFrom[indexOf(start)] = start;
    std::deque<GridPoint> frontier{start};
    // Cells leave the queue in order of their steps from the start, so the first time the end is
    // reached is by a path with the fewest steps. A diagonal counts as one step.
    while (!frontier.empty() && !cameFrom[indexOf(end)]) {
        const GridPoint cell = frontier.front();
        frontier.pop_front();
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if ((dx == 0 && dy == 0) || (!tunnel_ && dx != 0 && dy != 0)) continue;
                const GridPoint next{cell.x + dx, cell.y + dy};
                if (!isOpen(next, filter) || cameFrom[indexOf(next)]) continue;
                // Marking a cell when it is queued, not when it is taken out, keeps it from being
                // queued twice.
                cameFrom[indexOf(next)] = cell;
                frontier.push_back(next);
            }
        }
    }
    if (!cameFrom[indexOf(end)]) return std::nullopt;
    GridPath path{end};
    while (!(path.back() == start)) path.push_back(*cameFrom[indexOf(path.back())]);
    std::ranges::reverse(path);
    return path;
}

void PathFinderImpl::init(int findersMode, int searchMode, int heuristicMode, bool tunnel) {
    if (backend_) backend_->init(findersMode, searchMode, heuristicMode, tunnel);
}

void PathFinderImpl::setMapData(std::vector<int> mapData, int blockVal, int width, int height) {
    if (backend_) backend_->setMapData(std::move(mapData), blockVal, width, height);
}

void PathFinderImpl::modifyLayerData(std::vector<int> mapData) {
    if (backend_) backend_->modifyMapData(std::move(mapData));
}

std::optional<GridPath> PathFinderImpl::getPath(int startX, int startY, int endX, int endY, const GridFilter& fliter,
                                                const PathCallback& callback) {
    if (!backend_) return std::nullopt;
    auto path = backend_->getPath({startX, startY}, {endX, endY}, fliter);
    // The callback also hears of a failed search, but is not called once the backend is gone.
    if (callback) callback(path);
    return path;
}

}  // namespace reef::legacy
