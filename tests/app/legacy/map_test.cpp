/*
 * Covers two separate helpers of the older map: the fog over its cells and the geometry on its
 * tiles. The fog tests feed a record of visited cells, or clear single points, and read back the
 * cells' frame numbers. The geometry tests run on square tiles of 10 pixels, so that the expected
 * distances, angles and overlaps can be worked out by hand.
 */
#include <numbers>

#include "app/utils/legacy/map_utils.h"
#include "app/views/legacy/war_fog.h"
#include "engine/engine.h"
#include "engine/scene/sprite.h"
#include "support/game_test.h"

namespace reef::legacy::test {
namespace {

using reef::test::GameTest;
using testing::ElementsAre;

class Fog : public GameTest {
protected:
    Fog() { startEmpty(); }

    WarFog& make(WarFogParams params = {}) { return engine().scene()->add<WarFog>(params); }
    /// The frames of the 3 x 3 block around a cell, from its top left across each row.
    static std::vector<int> around(const WarFog& fog, int row, int col) {
        std::vector<int> frames;
        for (int r = row + 1; r >= row - 1; --r) {
            for (int c = col - 1; c <= col + 1; ++c) frames.push_back(fog.grid(r, c)->frame());
        }
        return frames;
    }
    static std::vector<int> visited(int row, int col, int value = 1) {
        // 14 rows of 10 cells, kept row by row and counted from 1: cell (7, 5) is entry 6 * 10 + 4
        // = 64.
        std::vector<int> record(140);
        record[(row - 1) * 10 + col - 1] = value;
        return record;
    }
};

TEST_F(Fog, AVisitedCellClearsAThreeByThreePatchAndShowsItsFrames) {
    WarFog& fog = make();
    EXPECT_EQ(fog.cellSize(), (Size{103, 42}));
    fog.genFullMap(visited(7, 5), FogCell{7, 5});
    // A visited cell clears the points at its four corners. A point gives 4 to the cell on its
    // upper left, 8 to the upper right, 1 to the lower left and 2 to the lower right, and a cell's
    // frame is the sum: 4 + 8 = 12 above the middle, 15 in the middle itself.
    EXPECT_THAT(around(fog, 7, 5), ElementsAre(4, 12, 8, 5, 15, 10, 1, 3, 2));
    EXPECT_EQ(fog.grid(7, 5)->sprite->frame(), findImage("warfog/15.png"));
    // The window is wider and taller than the grid, so every cell exists.
    EXPECT_NE(fog.grid(1, 1), nullptr);
    EXPECT_NE(fog.grid(14, 10), nullptr);

    // A second map replaces the first one's cells, so that their fog can clear.
    const std::size_t children = fog.children().size();
    // A record of 2 does not count as visited here, so the block is fogged over again.
    fog.genFullMap(visited(7, 5, 2));
    EXPECT_EQ(fog.children().size(), children);
    EXPECT_THAT(around(fog, 7, 5), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0));

    fog.setFogTouch({4 * 103 + 50, 6 * 42 + 20});
    // Pixel (462, 272) falls in the fifth column and the seventh row and clears a single point,
    // hence one bit in each of four cells.
    EXPECT_THAT(around(fog, 7, 5), ElementsAre(0, 0, 0, 0, 4, 8, 0, 1, 2));
    EXPECT_EQ(fog.pixelToGrid(0, 10), (FogCell{1, 0}));
    fog.clearFogByGrid(1, 0);
    EXPECT_EQ(fog.grid(1, 1)->frame(), 0);
}

TEST_F(Fog, AroundThePlayerOnlyAScreensWorthOfCellsIsMade) {
    // A fog given a parent adds itself to it.
    Node& map = engine().scene()->add<Node>();
    const Ref<WarFog> made = create<WarFog>(WarFogParams{.gridCols = 40, .mapWidth = 4120, .parent = &map});
    WarFog& fog = *made;
    EXPECT_EQ(fog.parent(), &map);
    fog.genFullMap({}, FogCell{7, 38});
    // The player stands in column 38 and the cells begin 8 columns to his left, at 30, so column
    // 29 has none.
    EXPECT_EQ(fog.grid(7, 29), nullptr);
    EXPECT_NE(fog.grid(7, 30), nullptr);
    EXPECT_NE(fog.grid(7, 40), nullptr);
    // Edge points are never cleared: a visited cell in the first column shows 5.
    fog.genFullMap(std::vector<int>{0}, FogCell{7, 38});
    fog.clearFogByGrid(7, 30);
    EXPECT_EQ(fog.grid(7, 30)->frame(), 4);
}

/// Square tiles of 10 pixels on a 5 x 5 map; an outline is its box.
class SquareTiles : public TileCoords {
    struct Box : MapPolygon {
        explicit Box(MapPolygon::Box box) : box(box) {}
        MapPolygon::Box boundingBox() const override { return box; }
        bool collideWith(const MapPolygon& other) const override {
            const auto o = other.boundingBox();
            // Strict comparisons: boxes that share just an edge do not collide, so a tile that
            // merely touches an outline is not counted.
            return box.left < o.right && o.left < box.right && box.top < o.bottom && o.top < box.bottom;
        }
        MapPolygon::Box box;
    };

public:
    TilePoint screenToTileCoords(double x, double y) const override { return {std::floor(x / 10), std::floor(y / 10)}; }
    TilePoint screenToTileCoordsF(double x, double y) const override { return {x / 10, y / 10}; }
    std::unique_ptr<MapPolygon> tileToScreenPolygon(int x, int y) const override {
        return std::make_unique<Box>(MapPolygon::Box{x * 10.0, y * 10.0, x * 10.0 + 10, y * 10.0 + 10});
    }
    int getMapWidth() const override { return 5; }
    int getMapHeight() const override { return 5; }
    static std::unique_ptr<MapPolygon> outline(MapPolygon::Box box) { return std::make_unique<Box>(box); }
};

struct Stone : MapObject {
    Stone(double x, double y) : x(x), y(y) {}
    double getX() const override { return x; }
    double getY() const override { return y; }
    const TileCoords& coords() const override { return tiles; }
    double distanceTo(double tileX, double tileY) const override { return MapUtils::distanceTo(*this, tileX, tileY); }
    double x, y;
    SquareTiles tiles;
};

TEST(MapUtils, MeasureOnTheTileMap) {
    using std::numbers::pi;
    EXPECT_DOUBLE_EQ(MapUtils::getSpeedFactor(0), 1);
    // The expected values fit sqrt(cos² + sin² / 2): at pi / 4 that is sqrt(0.5 + 0.25) = 0.866,
    // and a speed of 10 becomes 8.66.
    EXPECT_NEAR(MapUtils::getSpeedFactor(pi / 2), 0.7071, 1e-4);
    EXPECT_NEAR(MapUtils::getSpeed(10, pi / 4), 8.660, 1e-3);

    const Stone here(25, 25), there(55, 65);
    EXPECT_DOUBLE_EQ(MapUtils::distanceWith(here, there), 5);
    EXPECT_DOUBLE_EQ(MapUtils::pixelDistanceWith(here, there), 50);
    // With y growing downwards, the results fit the angle between the given one and the way from
    // the point back to `here`: from (25, 35) that way is up, pi / 2, which is pi away from -pi /
    // 2.
    EXPECT_NEAR(MapUtils::angleTo(here, 0, 15, 25), 0, 1e-9);
    EXPECT_NEAR(MapUtils::angleTo(here, -pi / 2, 25, 35), pi, 1e-9);
    EXPECT_NEAR(MapUtils::angleTo(here, pi / 4, 35, 25), 3 * pi / 4, 1e-9);

    const SquareTiles tiles;
    // The outline runs from 35 to 55 across, but column 5 is off the map, so columns 3 and 4
    // remain, each with rows 0 and 1. The result is a flat list of x, y pairs.
    EXPECT_THAT(MapUtils::getIntersestTiles(tiles, *SquareTiles::outline({35, 5, 55, 15})),
                ElementsAre(3, 0, 3, 1, 4, 0, 4, 1));
}

}  // namespace
}  // namespace reef::legacy::test
