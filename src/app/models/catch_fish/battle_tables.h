#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "utils/bezier_utils.h"

namespace reef {

class Json;

/// A kind of fish, with the columns that the client reads.
struct FishRow {
    static constexpr std::string_view TABLE = "fish";
    static FishRow fromJson(const Json& row);

    int type = 0;
    /// Whether a touch in aim mode can lock it.
    bool aim = false;
    int autoFirePrority = 0;
    /// The multiplier that a catch shows.
    int goldDrop = 0;
    int zorder = 0;
    std::string icon;
    /// Rows of `animation`; 0 for none.
    int moveAnim = 0;
    int dieAnim = 0;
    int deadEffect = 0;
    Size boundingBox;
    Vec2 anchor;
};

struct FishPathRow {
    static constexpr std::string_view TABLE = "fish_path";
    static FishPathRow fromJson(const Json& row);

    int id = 0;
    std::vector<PathSegment> path;
    double totalTimeLen = 0;
};

enum class GunSkill { none, frozen, violent, slice };

struct GunRow {
    static constexpr std::string_view TABLE = "gun";
    static GunRow fromJson(const Json& row);

    int type = 0;
    /// The key of its name in the text table.
    std::string name;
    /// Gold for each level and shot.
    int cost = 0;
    /// Milliseconds between held, locked and automatic shots.
    int fireInterval = 0;
    GunSkill skill = GunSkill::none;
    std::string skillName;
};

/// A gun type at one multiplier. The rows of a type stand together and are its ladder of levels.
struct GunLevelRow {
    static constexpr std::string_view TABLE = "gun_level";
    static GunLevelRow fromJson(const Json& row);

    int level = 0;
    int type = 0;
    int skinId = 0;
    std::string bulletRes;
};

struct GunSkinRow {
    static constexpr std::string_view TABLE = "gun_skin";
    static GunSkinRow fromJson(const Json& row);

    int skinId = 0;
    std::string gunRes;
    Vec2 gunOffset;
    /// Rows of `animation`.
    int muzzleRes = 0;
    int netRes = 0;
    /// One for each muzzle, from the middle of the barrel's top edge.
    std::vector<Vec2> muzzleResOffset;
};

/// The row of a gun type and level; null when there is none.
const GunLevelRow* gunLevelMapConfig(int type, int level);
/// The same, or gun type 1's first row, so that a paid shot is always drawn.
const GunLevelRow& gunLevelOrFirst(int type, int level);

}  // namespace reef
