#pragma once

#include <string_view>

#include "app/views/catch_fish/battle/node_pool.h"
#include "app/views/common_view/animation_view.h"

namespace reef {

/// The rows of `animation` that the battle names itself.
namespace BattleAnime {
inline constexpr int CHAIN = 201;
inline constexpr int SLICE = 217;
inline constexpr int COIN = 303;
inline constexpr int RIPPLE = 501;
inline constexpr int FROZEN = 701;
inline constexpr int CRIT = 703;
}  // namespace BattleAnime

/// Plays a row from its first frame, which shows at once.
void startAnime(AnimationView& view, int animeId);
/// Gives a picture from the fish sheets the program that the device's texture format needs.
void useSheetProgram(Node& picture);
/// What the shadows of fish are drawn with. They batch only while they all share one.
ProgramStatePtr makeShadowProgram();
void playSound(std::string_view name);

/// The animations that play once and go: nets, chains, slashes and blasts. They are pooled, since a busy room shows
/// dozens a second.
class Effects {
public:
    AnimationView& play(int animeId, Node& layer, Vec2 position, int z = 0);
    /// Lightning between two points of the layer.
    void playConnectEffect(Node& layer, Vec2 from, Vec2 to);
    /// Makes a few of the lightnings and deaths that a bomb over a crowded sea plays at once, and looks up the
    /// lightning's frames; called each frame.
    void prepare();

private:
    NodePool<AnimationView> pool_;
    bool chainPrepared_ = false;
};

}  // namespace reef
