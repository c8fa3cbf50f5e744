#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace reef::legacy {

struct GridPoint {
    int x = 0;
    int y = 0;

    bool operator==(const GridPoint&) const = default;
};
using GridPath = std::vector<GridPoint>;
/// Whether a cell may be stepped on, beyond what the map says.
using GridFilter = std::function<bool(GridPoint)>;
using PathCallback = std::function<void(const std::optional<GridPath>& path)>;

/// What finds paths on a grid map, behind the wrapper.
class PathFinderBackend {
public:
    virtual ~PathFinderBackend() = default;
    virtual void init(int findersMode, int searchMode, int heuristicMode, bool tunnel) = 0;
    /// `mapData` holds width x height cells, row by row; a cell equal to `blockVal` cannot be entered.
    virtual void setMapData(std::vector<int> mapData, int blockVal, int width, int height) = 0;
    /// Replaces the cells of a map of the same size.
    virtual void modifyMapData(std::vector<int> mapData) = 0;
    /// The cells from start to end, both included; nothing when there is no way or either end lies off the map.
    virtual std::optional<GridPath> getPath(GridPoint start, GridPoint end, const GridFilter& filter) = 0;
};

/// The least backend: a breadth-first search over the four neighbours of a cell, and the diagonals too when `tunnel`
/// lets a path squeeze between corners. The modes are accepted and change nothing.
class GridPathFinder : public PathFinderBackend {
public:
    void init(int findersMode, int searchMode, int heuristicMode, bool tunnel) override;
    void setMapData(std::vector<int> mapData, int blockVal, int width, int height) override;
    void modifyMapData(std::vector<int> mapData) override;
    std::optional<GridPath> getPath(GridPoint start, GridPoint end, const GridFilter& filter) override;

private:
    bool isOpen(GridPoint cell, const GridFilter& filter) const;

    std::vector<int> cells_;
    int blockVal_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool tunnel_ = false;
};

/// A handle on one finder. After `destroy` every call does nothing and finds no path.
class PathFinderImpl {
public:
    explicit PathFinderImpl(std::shared_ptr<PathFinderBackend> backend = std::make_shared<GridPathFinder>())
        : backend_(std::move(backend)) {}

    void init(int findersMode, int searchMode, int heuristicMode, bool tunnel);
    void setMapData(std::vector<int> mapData, int blockVal, int width, int height);
    void modifyLayerData(std::vector<int> mapData);
    /// The path, also handed to the callback when there is one.
    std::optional<GridPath> getPath(int startX, int startY, int endX, int endY, const GridFilter& fliter = {},
                                    const PathCallback& callback = {});
    void destroy() { backend_.reset(); }

private:
    std::shared_ptr<PathFinderBackend> backend_;
};

}  // namespace reef::legacy
