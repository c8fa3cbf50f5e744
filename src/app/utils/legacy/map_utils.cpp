/*
 * Measures distances, directions and speeds on the tile map, and finds the tiles under a polygon.
 * Conversions between pixels and tiles are left to the `TileCoords` that an object or caller
 * supplies. Tile distances start from whole tiles, while pixel distances use exact positions.
 */
#include "app/utils/legacy/map_utils.h"

#include <cmath>
#include <numbers>

namespace reef::legacy::MapUtils {

double getSpeedFactor(double angle) {
    const double sine = std::sin(angle);
    const double cosine = std::cos(angle);
    // Halving the squared sine shortens the y part: at π/2 the factor is √0.5, so a speed of 100
    // becomes about 70.7.
    return std::sqrt(cosine * cosine + sine * sine / 2);
}

double getSpeed(double moveSpeed, double angle) {
    return moveSpeed * getSpeedFactor(angle);
}

TilePoint getTilePos(const MapObject& obj) {
    return obj.coords().screenToTileCoords(obj.getX(), obj.getY());
}

double distanceTo(const MapObject& obj, double x, double y) {
    const TilePoint tile = getTilePos(obj);
    return std::hypot(tile.x - x, tile.y - y);
}

double pixelDistanceTo(const MapObject& obj, double x, double y) {
    return std::hypot(obj.getX() - x, obj.getY() - y);
}

double distanceWith(const MapObject& obj, const MapObject& other) {
    const TilePoint tile = getTilePos(other);
    // Calls the object's own virtual measure, not the function of the same name above, so the
    // result may differ from the straight line.
    return obj.distanceTo(tile.x, tile.y);
}

double pixelDistanceWith(const MapObject& obj, const MapObject& other) {
    return pixelDistanceTo(obj, other.getX(), other.getY());
}

double angleTo(const MapObject& obj, double angle, double x, double y) {
    const double direction = std::atan2(y - obj.getY(), obj.getX() - x);
    const double difference = std::abs(direction - angle);
    // Takes the shorter way round the circle: a direction of 3 and an angle of -3 differ by 6,
    // which becomes about 0.28. `angle` must lie within -π to π for this single correction to
    // suffice.
    return difference > std::numbers::pi ? 2 * std::numbers::pi - difference : difference;
}

std::vector<int> getIntersestTiles(const TileCoords& coords, const MapPolygon& polygon) {
    const MapPolygon::Box box = polygon.boundingBox();
    const TilePoint leftTop = coords.screenToTileCoordsF(box.left, box.top);
    const TilePoint rightTop = coords.screenToTileCoordsF(box.right, box.top);
    const TilePoint leftBottom = coords.screenToTileCoordsF(box.left, box.bottom);
    const TilePoint rightBottom = coords.screenToTileCoordsF(box.right, box.bottom);
    // The tile axes run aslant to the screen, so each limit comes from another corner of the box:
    // x grows from left top to right bottom, y from right top to left bottom. Rounding outwards
    // keeps tiles that are only partly covered.
    const auto fromX = static_cast<int>(std::floor(leftTop.x)), toX = static_cast<int>(std::ceil(rightBottom.x));
    const auto fromY = static_cast<int>(std::floor(rightTop.y)), toY = static_cast<int>(std::ceil(leftBottom.y));
    std::vector<int> tiles;
    for (int x = fromX; x <= toX; ++x) {
        for (int y = fromY; y <= toY; ++y) {
            if (x < 0 || y < 0 || x >= coords.getMapWidth() || y >= coords.getMapHeight()) continue;
            // The range of tiles covers more than the box, so each candidate is tested against the
            // outline itself.
            if (!polygon.collideWith(*coords.tileToScreenPolygon(x, y))) continue;
            tiles.push_back(x);
            tiles.push_back(y);
        }
    }
    return tiles;
}

}  // namespace reef::legacy::MapUtils
