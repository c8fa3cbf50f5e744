/*
 * Drives one seat's gun: show sets the multiplier and, for a new skin, changes the barrel and
 * places the muzzle flashes, while the fire and switch effects animate what is there. The two
 * effects share the barrel and isPlaying_: a shot sets the flag, and the last step of either
 * barrel sequence clears it.
 */
#include "app/views/catch_fish/hud/seat_gun.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/utils/table.h"
#include "app/views/catch_fish/battle/effects.h"
#include "app/views/common_view/animation_view.h"
#include "engine/actions/actions.h"
#include "engine/scene/particles.h"

namespace reef {
namespace {

constexpr float TURN_SECONDS = 0.03f;
constexpr float SQUASH_SECONDS = 0.05f;
constexpr float RECOIL_HEIGHT = 0.9f;
constexpr float SWITCH_HEIGHT = 0.5f;

}  // namespace

// Takes radians and gives degrees, 0 being straight across. For a bottom seat pi/2 gives 90 - 90 =
// 0 and pi/4 gives 45; for a top seat pi/4 gives -45. An angle of 3pi/2 is 270 degrees, folded to
// 90, and so gives 0 again. An infinite or NaN angle counts as straight across.
float gunRotation(int seat, double fireAngle) {
    if (!std::isfinite(fireAngle)) return 0;
    double degrees = std::fmod(fireAngle, 2 * std::numbers::pi) / std::numbers::pi * 180;
    // A shot points away from its own edge, so half a turn tells its direction whichever way the room is shown.
    if (degrees > 180) degrees -= 180;
    return static_cast<float>(isTopSeat(seat) ? degrees - 90 : 90 - degrees);
}

SeatGun::SeatGun(Node& assembly)
    : assembly_(assembly),
      rotateLayout_(assembly.child("rotate_layout")),
      barrel_(assembly.child<ImageView>("gun_img")),
      effectLayer_(assembly.child<Widget>("gunEffect_layout")),
      multiplier_(assembly.child<Text>("multiple_txt")),
      barrelHome_(barrel_.position()),
      recoil_(act::sequence({act::scaleTo(SQUASH_SECONDS, Vec2{1, RECOIL_HEIGHT}), act::scaleTo(SQUASH_SECONDS, 1),
                             act::call([this] { isPlaying_ = false; })})) {
    for (AnimationView*& slot : allFireEffects_) {
        AnimationView* flash = slot = &effectLayer_.add<AnimationView>();
        flash->setVisible(false);
        // The callback hides the flash once its animation ends, so it does not stay on the barrel
        // between shots.
        flash->setCallback([flash] { flash->setVisible(false); });
    }
}

std::optional<int> SeatGun::skinId() const {
    return conf_ != nullptr ? std::optional(conf_->skinId) : std::nullopt;
}

void SeatGun::show(const GunLevelRow& gun) {
    // Levels can share a skin, and then only the number changes.
    if (skinId() != gun.skinId) wear(_CONFIG<GunSkinRow>().at(gun.skinId));
    multiplier_.setText(std::to_string(gun.level));
}

void SeatGun::wear(const GunSkinRow& skin) {
    conf_ = &skin;
    // The image and the position are set first, because setFireEffectOffset reads the barrel's
    // size and position.
    barrel_.setImage(skin.gunRes + ".png");
    useSheetProgram(barrel_);
    barrel_.setPosition(barrelHome_ + skin.gunOffset);
    setFireEffectOffset(skin);
}

void SeatGun::setFireEffectOffset(const GunSkinRow& skin) {
    const Size size = barrel_.size();
    effectLayer_.setSize(size);
    effectLayer_.setPosition(barrel_.position());
    for (AnimationView* flash : allFireEffects_) {
        flash->setAnimeId(skin.muzzleRes);
        flash->setVisible(false);
    }
    // A skin with more than three muzzles uses its first three offsets; flashes beyond the used
    // count stay hidden by the loop above.
    usedFireEffects_ = std::min(skin.muzzleResOffset.size(), MAX_MUZZLES);
    // Offsets count from the middle of the barrel's top edge: on a 60 by 100 barrel, {-10, 5}
    // lands at (20, 105).
    for (std::size_t muzzle = 0; muzzle < usedFireEffects_; ++muzzle)
        allFireEffects_[muzzle]->setPosition(Vec2{size.width / 2, size.height} + skin.muzzleResOffset[muzzle]);
}

void SeatGun::playSwitchEffect() {
    Particles& sparks = assembly_.add<Particles>("particle/switch_gun.plist");
    sparks.setPosition(rotateLayout_.position() + Vec2{0, rotateLayout_.size().height / 2});
    sparks.setAnchor(rotateLayout_.anchor());
    sparks.setRotation(rotateLayout_.rotation());
    sparks.setRemoveWhenFinished(true);
    // This may cut off a recoil before it clears isPlaying_. The new sequence therefore clears the
    // flag itself and ends at scale 1; otherwise later shots would only turn the gun.
    barrel_.stopAllActions();
    barrel_.runAction(act::sequence({act::scaleTo(SQUASH_SECONDS, Vec2{1, SWITCH_HEIGHT}),
                                     act::scaleTo(2 * SQUASH_SECONDS, 1, ease::backOut()),
                                     act::call([this] { isPlaying_ = false; })}));
}

void SeatGun::playFireEffect(float rotation) {
    rotateLayout_.stopAllActions();
    rotateLayout_.runAction(act::rotateTo(TURN_SECONDS, rotation));
    if (std::exchange(isPlaying_, true)) return;
    barrel_.stopAllActions();
    barrel_.runAction(recoil_);
    for (std::size_t muzzle = 0; muzzle < usedFireEffects_; ++muzzle) {
        AnimationView& flash = *allFireEffects_[muzzle];
        flash.setVisible(true);
        flash.stopAnime();
        flash.playAnime();
    }
}

}  // namespace reef
