#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/scene/node.h"

namespace reef {

class Sprite;
class Text;

namespace legacy {

/// A cell of the fog, by row and column from 1 at the bottom left.
struct FogCell {
    int row = 0;
    int col = 0;

    bool operator==(const FogCell&) const = default;
};

struct WarFogParams {
    int gridCols = 10;
    int gridRows = 14;
    /// The fogged area; the screen without them.
    float mapWidth = 0;
    float mapHeight = 0;
    /// Where the fog adds itself, when given.
    Node* parent = nullptr;
};

/// A fog of rectangular cells over a map. Clearing a corner point clears it in the four cells that meet there, and
/// each cell shows the frame of its clear corners: "warfog/N.png", N the sum of 1 (its top right), 2 (top left),
/// 4 (bottom right) and 8 (bottom left).
class WarFog : public Node {
public:
    static constexpr const char* SHEET = "warfog/warfog.plist";
    static constexpr const char* TEXTURE = "warfog/warfog.png";
    /// For finding one's way: a label on every cell, and cells a little apart.
    static inline bool DEBUG_SHOW_LABEL = false;
    static inline bool DEBUG_SHOW_RECT = false;

    struct Grid {
        Sprite* sprite = nullptr;
        int leftTop = 0;
        int leftBottom = 0;
        int rightTop = 0;
        int rightBottom = 0;

        int frame() const { return leftTop + leftBottom + rightTop + rightBottom; }
    };

    explicit WarFog(WarFogParams params = {});

    Size cellSize() const { return cell_; }
    /// Makes the cells anew, around the player's cell when there is one (half a screen each way), and clears the
    /// corners of every cell that the record marks with 1. The record holds a value a cell, row by row from the bottom.
    void genFullMap(const std::vector<int>& record, std::optional<FogCell> playerGird = std::nullopt);
    /// Clears the corner point whose cell lies under a point of the fog's own space.
    void setFogTouch(Vec2 point);
    /// Clears the corner point that is the bottom right of the cell.
    void clearFogByGrid(int row, int col);
    FogCell pixelToGrid(float x, float y) const;
    /// Null for a cell that does not exist.
    const Grid* grid(int row, int col) const;

protected:
    void onCreate() override;
    void onExit() override;

private:
    Grid* find(int row, int col);

    WarFogParams params_;
    Size total_;
    Size cell_;
    std::map<int, std::map<int, Grid>> grids_;
    std::vector<Node*> labels_;
};

}  // namespace legacy
}  // namespace reef
