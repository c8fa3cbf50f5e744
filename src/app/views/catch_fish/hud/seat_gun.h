#pragma once

#include <array>
#include <optional>

#include "app/models/catch_fish/battle_tables.h"
#include "engine/actions/action.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"

namespace reef {

class AnimationView;

constexpr bool isTopSeat(int seat) {
    return seat <= 2;
}

/// How far the gun of a view seat turns for a shot, from straight across the sea. The top seats' guns are mirrored.
float gunRotation(int seat, double fireAngle);

/// The gun of one seat: barrel, multiplier, recoil and muzzle flashes. Shots come many times a second, so the flashes
/// are made once and restarted, and a shot during a recoil only turns the barrel.
class SeatGun {
public:
    explicit SeatGun(Node& assembly);
    SeatGun(const SeatGun&) = delete;

    ImageView& barrel() const { return barrel_; }
    Widget& effectLayer() const { return effectLayer_; }
    /// Nothing before the first gun. It outlasts the seat's player.
    std::optional<int> skinId() const;

    void show(const GunLevelRow& gun);
    void playSwitchEffect();
    void playFireEffect(float rotation);

private:
    static constexpr std::size_t MAX_MUZZLES = 3;

    void wear(const GunSkinRow& skin);
    void setFireEffectOffset(const GunSkinRow& skin);

    Node& assembly_;
    Node& rotateLayout_;
    ImageView& barrel_;
    Widget& effectLayer_;
    Text& multiplier_;
    /// Where the layout has the barrel; a skin's offset counts from here.
    Vec2 barrelHome_;
    std::array<AnimationView*, MAX_MUZZLES> allFireEffects_{};
    std::size_t usedFireEffects_ = 0;
    const GunSkinRow* conf_ = nullptr;
    bool isPlaying_ = false;
    Action recoil_;
};

}  // namespace reef
