/*
 * Covers a map with a grid of fog sprites and opens it corner by corner. `genFullMap` builds the
 * cells and replays a record of opened ones, while `setFogTouch` turns a point into a cell and
 * opens one corner more. Both go through `clearFogByGrid`, which marks the corner in up to four
 * cells and picks their pictures anew. Cells must be generated first, since clearing passes over
 * those not in `grids_`.
 */
#include "app/views/legacy/war_fog.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/sprite.h"
#include "engine/ui/text.h"

namespace reef::legacy {
namespace {

constexpr float LABEL_SIZE = 16;
constexpr int LABEL_Z = 3;
constexpr float RECT_SHRINK = 0.95f;
// All four corners clear: 1 + 2 + 4 + 8.
constexpr int LAST_FRAME = 15;

std::string frameName(int sum) {
    return fmt::format("warfog/{}.png", std::min(sum, LAST_FRAME));
}

}  // namespace

WarFog::WarFog(WarFogParams params) : params_(params) {
    total_ = {params_.mapWidth > 0 ? params_.mapWidth : SCREEN_SIZE.width,
              params_.mapHeight > 0 ? params_.mapHeight : SCREEN_SIZE.height};
    // At least one column and row, so that the cell size below never divides by zero.
    params_.gridCols = std::max(params_.gridCols, 1);
    params_.gridRows = std::max(params_.gridRows, 1);
    // Rounded up so that the cells leave no gap at the far edge: 1000 over 3 columns gives 334,
    // and the last cell reaches 2 beyond the map.
    cell_ = {std::ceil(total_.width / static_cast<float>(params_.gridCols)),
             std::ceil(total_.height / static_cast<float>(params_.gridRows))};
    setAnchor(anchor::BOTTOM_LEFT);
    setSize(total_);
    spriteFrames().loadSheet(SHEET);
}

void WarFog::onCreate() {
    if (params_.parent != nullptr) params_.parent->addChild(ref());
}

void WarFog::onExit() {
    spriteFrames().removeSheet(SHEET);
    textures().remove(TEXTURE);
}

void WarFog::genFullMap(const std::vector<int>& record, std::optional<FogCell> playerGird) {
    const int rows = params_.gridRows;
    const int cols = params_.gridCols;
    int firstRow = 1, lastRow = rows, firstCol = 1, lastCol = cols;
    if (playerGird) {
        // Slides the window back inside the map instead of cutting it short. With half 3 and 14
        // cells, a player at 13 first gets 10 to 14, which is widened to 8 to 14; a player at 2
        // gets 1 to 7.
        const auto window = [](int at, int half, int count, int& first, int& last) {
            first = std::max(at - half, 1);
            last = std::min(first + 2 * half, count);
            if (last - first < 2 * half) first = std::max(last - 2 * half, 1);
        };
        const int halfCols = static_cast<int>(std::ceil(SCREEN_SIZE.width / cell_.width / 2));
        const int halfRows = static_cast<int>(std::ceil(SCREEN_SIZE.height / cell_.height / 2));
        window(playerGird->row, halfRows, rows, firstRow, lastRow);
        window(playerGird->col, halfCols, cols, firstCol, lastCol);
    }

    // An earlier map's sprites would lie over the new cells, and no clearing would ever show.
    for (auto& [row, cells] : grids_) {
        for (auto& [col, grid] : cells) grid.sprite->removeFromParent();
    }
    // Labels hang on the parent, not on the fog, so they are removed on their own, before the list
    // that finds them is emptied.
    for (Node* label : labels_) label->removeFromParent();
    grids_.clear();
    labels_.clear();

    for (int row = firstRow; row <= lastRow; ++row) {
        for (int col = firstCol; col <= lastCol; ++col) {
            auto& sprite = add<Sprite>(frameName(0));
            const Size frame = sprite.size();
            Vec2 scale{cell_.width / frame.width, cell_.height / frame.height};
            if (DEBUG_SHOW_RECT) scale = scale * RECT_SHRINK;
            sprite.setAnchor(anchor::BOTTOM_LEFT);
            sprite.setScale(scale);
            sprite.setPosition(static_cast<float>(col - 1) * cell_.width, static_cast<float>(row - 1) * cell_.height);
            grids_[row][col] = {.sprite = &sprite};
            if (DEBUG_SHOW_LABEL && parent() != nullptr) {
                auto& label = parent()->addChild(
                    create<Text>(fmt::format("{}-{}", row, col), TextStyle{.size = LABEL_SIZE}), LABEL_Z);
                label.setPosition(position() + sprite.position() + cell_.center());
                labels_.push_back(&label);
            }
        }
    }
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int col = firstCol; col <= lastCol; ++col) {
            // The record is indexed by the whole map's columns even when a window is built: with
            // 10 columns, row 2, column 3 is entry 12. Cells past the record's end stay fogged.
            const std::size_t at = static_cast<std::size_t>(row - 1) * cols + col - 1;
            if (at >= record.size() || record[at] != 1) continue;
            // These points are the cell's bottom right, bottom left, top left and top right
            // corners, each named by the cell to its upper left. With all of those cells present,
            // the sum becomes 4 + 8 + 2 + 1 = 15.
            clearFogByGrid(row, col);
            clearFogByGrid(row, col - 1);
            clearFogByGrid(row + 1, col - 1);
            clearFogByGrid(row + 1, col);
        }
    }
}

void WarFog::setFogTouch(Vec2 point) {
    // With cells of 100 by 100, the point 250, 130 falls in row 2, column 3, and the corner at
    // 300, 100 is cleared.
    const FogCell cell = pixelToGrid(point.x, point.y);
    clearFogByGrid(cell.row, cell.col);
}

FogCell WarFog::pixelToGrid(float x, float y) const {
    // Rounding up makes cells count from 1, and a point on a border goes to the lower cell: with a
    // width of 100, 200 is column 2. A coordinate of 0 gives 0, which `find` does not know.
    return {static_cast<int>(std::ceil(y / cell_.height)), static_cast<int>(std::ceil(x / cell_.width))};
}

void WarFog::clearFogByGrid(int row, int col) {
    Grid* corner = find(row, col);
    if (corner == nullptr) return;
    // The fields are named for where the cell lies about the point, not for its own corner. Each
    // is assigned, not added to, so clearing a point twice changes nothing.
    corner->leftTop = 4;
    if (Grid* right = find(row, col + 1)) right->rightTop = 8;
    if (Grid* below = find(row - 1, col)) below->leftBottom = 1;
    if (Grid* belowRight = find(row - 1, col + 1)) belowRight->rightBottom = 2;
    for (int r = row - 2; r <= row + 2; ++r) {
        for (int c = col - 2; c <= col + 2; ++c) {
            Grid* grid = find(r, c);
            // Cells with no clear corner keep the full fog picture they were made with.
            if (grid != nullptr && grid->frame() > 0) grid->sprite->setImage(frameName(grid->frame()));
        }
    }
}

const WarFog::Grid* WarFog::grid(int row, int col) const {
    return const_cast<WarFog*>(this)->find(row, col);
}

WarFog::Grid* WarFog::find(int row, int col) {
    // Looks up without `[]`, which would add an empty cell with a null sprite.
    const auto cells = grids_.find(row);
    if (cells == grids_.end()) return nullptr;
    const auto cell = cells->second.find(col);
    return cell != cells->second.end() ? &cell->second : nullptr;
}

}  // namespace reef::legacy
