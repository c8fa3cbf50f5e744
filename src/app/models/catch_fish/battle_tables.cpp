/*
 * Turns JSON rows of the battle's tables into typed structs and finds the row for a gun's type and
 * level. The `fromJson` functions read columns by name and leave points and skill names to two
 * small helpers. Both lookups search the loaded `GunLevelRow` table, and the second builds on the
 * first.
 */
#include "app/models/catch_fish/battle_tables.h"

#include <algorithm>

#include "app/utils/table.h"
#include "engine/base/error.h"

namespace reef {
namespace {

constexpr int FIRST_GUN_TYPE = 1;

Vec2 pointOf(const Json& pair) {
    // The first index is typed because a bare 0 is also a null pointer constant, which could match
    // an overload that takes a text key.
    return {pair[std::size_t{0}].asFloat(), pair[1].asFloat()};
}

GunSkill skillOf(std::string_view name) {
    if (name == "frozen") return GunSkill::frozen;
    if (name == "violent") return GunSkill::violent;
    // An unknown or empty name gives `none`, so such a gun still loads.
    return name == "slice" ? GunSkill::slice : GunSkill::none;
}

}  // namespace

FishRow FishRow::fromJson(const Json& row) {
    const Vec2 box = pointOf(row["boundingBox"]);
    return {.type = row["type"].asInt(),
            .aim = row["aim"].asBool(),
            .autoFirePrority = row["autoFirePrority"].asInt(),
            .goldDrop = row["goldDrop"].asInt(),
            .zorder = row["zorder"].asInt(),
            .icon = row["icon"].asString(),
            .moveAnim = row["moveAnim"].asInt(),
            .dieAnim = row["dieAnim"].asInt(),
            .deadEffect = row["deadEffect"].asInt(),
            .boundingBox = {box.x, box.y},
            .anchor = pointOf(row["anchor"])};
}

FishPathRow FishPathRow::fromJson(const Json& row) {
    FishPathRow read{.id = row["id"].asInt()};
    auto segments = parsePath(row["path"].asString());
    if (!segments) fail("path {} of fish_path is malformed", read.id);
    read.path = std::move(*segments);
    // Segment times of 2, 3 and 1.5 add up to 6.5; a path with no segments keeps 0.
    for (const PathSegment& segment : read.path) read.totalTimeLen += segment.time;
    return read;
}

GunRow GunRow::fromJson(const Json& row) {
    const std::string skill = row["skill"]["name"].asString();
    // The values are matched by position, so they must follow the order of the fields in `GunRow`:
    // swapping `cost` and `fireInterval`, both ints, would still compile.
    return {row["type"].asInt(),         row["name"].asString(), row["cost"].asInt(),
            row["fireInterval"].asInt(), skillOf(skill),         skill};
}

GunLevelRow GunLevelRow::fromJson(const Json& row) {
    return {row["level"].asInt(), row["type"].asInt(), row["skinId"].asInt(), row["bulletRes"].asString()};
}

GunSkinRow GunSkinRow::fromJson(const Json& row) {
    GunSkinRow skin{.skinId = row["skinId"].asInt(),
                    .gunRes = row["gunRes"].asString(),
                    .gunOffset = pointOf(row["gunOffset"]),
                    .muzzleRes = row["muzzleRes"].asInt(),
                    .netRes = row["netRes"].asInt()};
    for (const Json& offset : row["muzzleResOffset"]) skin.muzzleResOffset.push_back(pointOf(offset));
    return skin;
}

const GunLevelRow* gunLevelMapConfig(int type, int level) {
    const auto& rows = _CONFIG<GunLevelRow>().rows();
    // From the end, since a later row replaces an earlier one.
    const auto found = std::find_if(rows.rbegin(), rows.rend(),
                                    [=](const GunLevelRow& row) { return row.type == type && row.level == level; });
    return found != rows.rend() ? &*found : nullptr;
}

const GunLevelRow& gunLevelOrFirst(int type, int level) {
    if (const GunLevelRow* row = gunLevelMapConfig(type, level)) return *row;
    const auto& rows = _CONFIG<GunLevelRow>().rows();
    // This search runs from the front, so the type's earliest row is taken, whatever its level.
    const auto first = std::ranges::find(rows, FIRST_GUN_TYPE, &GunLevelRow::type);
    if (first == rows.end()) fail("gun_level has no row of gun type {}", FIRST_GUN_TYPE);
    return *first;
}

}  // namespace reef
