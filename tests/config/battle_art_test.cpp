/*
 * Follows the names in the battle tables to the pictures, animations and particle files they stand
 * for. The fixture loads sprite sheets first, and the tests then ask for images by name. A picture
 * that lies in a sheet outside the preload lists therefore counts as missing.
 */
#include <fmt/format.h>

#include "engine/render/sprite_frame.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/particle_recipe.h"
#include "support/picture_test.h"
#include "utils/data_table.h"

namespace reef::test {
namespace {

/// The battle's tables against the built package, with only the sheets that the preload list names.
class BattleArt : public PictureTest {
protected:
    // The search paths come first, since both the tables and the sheets are read through them.
    BattleArt() {
        files().setSearchPaths({"res/", "src/"});
        const auto lists = table("game_res_list");
        for (const auto* list : {"fish", "effect"}) {
            for (const Json& sheet : lists.at(list)["sheets"]) {
                spriteFrames().loadSheet("anim/" + sheet["plistPath"].asString());
            }
        }
    }

    static Table<Json> table(const std::string& name) {
        return {name, files().read("config/" + name + ".json").value()};
    }

    static void expectImage(const std::string& name) { EXPECT_TRUE(hasImage(name + ".png")) << name; }
};

TEST_F(BattleArt, EveryAnimationRowPlaysExactlyTheFramesThatAreDrawn) {
    // This row borrows the first frames of a swim.
    constexpr int SHORTENED_ROW = 10;
    for (const Json& row : table("animation")) {
        const std::string pattern = row["frameName"].asString();
        const auto frame = [&](int number) {
            // Keeps what stands before the '%' and appends the number with at least two digits: a
            // pattern beginning "swim_%" gives "swim_03" for 3.
            return fmt::format("{}{:02}", pattern.substr(0, pattern.find('%')), number);
        };
        const int first = row["start"].asInt();
        const int end = first + row["length"].asInt();
        for (int number = first; number < end; ++number) expectImage(frame(number));
        // With start 1 and length 8, frames 01 to 08 must exist and 09 must not, or the row would
        // cut its animation short. For the shortened row the next frame has to exist.
        EXPECT_EQ(hasImage(frame(end) + ".png"), row["id"].asInt() == SHORTENED_ROW) << frame(end);
    }
}

TEST_F(BattleArt, FishGunsAndParticlesNameOnlyWhatExists) {
    constexpr int NO_ANIMATION = 0, HASTENED_SWIM = 10000;
    const auto animations = table("animation");
    const auto expectAnimation = [&](const Json& id) {
        // These two ids stand for no row of the animation table, so looking them up would fail
        // without a fault in the data.
        if (id.asInt() == NO_ANIMATION || id.asInt() == HASTENED_SWIM) return;
        EXPECT_NE(animations.find(id.asInt()), nullptr) << id.dump();
    };
    for (const Json& fish : table("fish")) {
        expectImage("icon/" + fish["icon"].asString());
        for (const auto* column : {"moveAnim", "dieAnim", "deadEffect"}) expectAnimation(fish[column]);
    }
    const auto skins = table("gun_skin");
    for (const Json& level : table("gun_level")) {
        // A level names its bullet picture itself but reaches gun, muzzle and net through its
        // skin.
        const Json& skin = skins.at(level["skinId"].asInt());
        expectImage(level["bulletRes"].asString());
        expectImage(skin["gunRes"].asString());
        for (const auto* column : {"muzzleRes", "netRes"}) expectAnimation(skin[column]);
    }
    for (const auto* file : {"particle/wave.plist", "particle/switch_gun.plist"}) {
        EXPECT_NE(ParticleRecipe::load(file).image, nullptr) << file;
    }
}

}  // namespace
}  // namespace reef::test
