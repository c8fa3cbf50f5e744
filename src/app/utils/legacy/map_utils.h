#pragma once

#include <memory>
#include <vector>

namespace reef::legacy {

/// An outline on the map, in map pixels.
class MapPolygon {
public:
    struct Box {
        double left = 0, top = 0, right = 0, bottom = 0;
    };

    virtual ~MapPolygon() = default;
    virtual Box boundingBox() const = 0;
    virtual bool collideWith(const MapPolygon& other) const = 0;
};

struct TilePoint {
    double x = 0;
    double y = 0;
};

/// Converts between map pixels and tiles, which count from 0.
class TileCoords {
public:
    virtual ~TileCoords() = default;
    /// The tile of a pixel, in whole tiles.
    virtual TilePoint screenToTileCoords(double x, double y) const = 0;
    /// The same with fractions.
    virtual TilePoint screenToTileCoordsF(double x, double y) const = 0;
    virtual std::unique_ptr<MapPolygon> tileToScreenPolygon(int x, int y) const = 0;
    virtual int getMapWidth() const = 0;
    virtual int getMapHeight() const = 0;
};

/// Something that stands on the map.
class MapObject {
public:
    virtual ~MapObject() = default;
    virtual double getX() const = 0;
    virtual double getY() const = 0;
    virtual const TileCoords& coords() const = 0;
    /// Its own measure of the distance in tiles to a tile.
    virtual double distanceTo(double x, double y) const = 0;
};

/// Distances, angles and speeds of things on a tile map whose rows are half as tall as its columns are wide.
namespace MapUtils {

/// 1 along x, 1/√2 along y, in between otherwise.
double getSpeedFactor(double angle);
double getSpeed(double moveSpeed, double angle);
TilePoint getTilePos(const MapObject& obj);
/// In tiles, from the object's tile.
double distanceTo(const MapObject& obj, double x, double y);
/// In pixels, from the object's position.
double pixelDistanceTo(const MapObject& obj, double x, double y);
double distanceWith(const MapObject& obj, const MapObject& other);
double pixelDistanceWith(const MapObject& obj, const MapObject& other);
/// How far `angle` is from the direction to the point, from 0 to π; that direction is 0 towards smaller x and π/2
/// towards larger y.
double angleTo(const MapObject& obj, double angle, double x, double y);
/// The tiles on the map that the polygon overlaps, as x1, y1, x2, y2 ...
std::vector<int> getIntersestTiles(const TileCoords& coords, const MapPolygon& polygon);

}  // namespace MapUtils
}  // namespace reef::legacy
