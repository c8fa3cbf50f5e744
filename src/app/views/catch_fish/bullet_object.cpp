/*
 * Flies a pooled bullet along the course that `Bullet` computes, in room space, and mirrors it
 * onto the layer with y flipped.
 */
#include "app/views/catch_fish/bullet_object.h"

#include "app/utils/table.h"
#include "app/views/catch_fish/battle/effects.h"
#include "app/views/catch_fish/fish_object.h"

namespace reef {
namespace {

/// The art points up.
constexpr float ART_DEGREES = 90;
/// Above the bullets, so that each kind is drawn in one go.
constexpr int NET_Z = 1;

}  // namespace

void BulletObject::launch(const BulletInfo& info) {
    info_ = info;
    bullet_ = Bullet(catchFishConfig::BulletSpeed, info.fireRadian, info.start);
    netResId_ = netOfGun(info.type, info.level);
    // A reused bullet would otherwise keep the lock of its last flight.
    targetFish_ = nullptr;
    setImage(gunLevelOrFirst(info.type, info.level).bulletRes + ".png");
    setPosition(flipY(info.start));
    turnToCourse();
}

void BulletObject::update(double dt) {
    const double course = bullet_.getRadian();
    bullet_.update(dt);
    setPosition(flipY(getPoint()));
    // An unchanged course means no bounce, so the lock and the picture's rotation stand.
    if (bullet_.getRadian() == course) return;
    targetFish_ = nullptr;
    turnToCourse();
}

void BulletObject::turnToCourse() {
    // A course straight up, 90 degrees, needs no rotation; one to the right, 0 degrees, gives 90.
    setRotation(ART_DEGREES - toDegrees(static_cast<float>(bullet_.getRadian())));
}

void BulletObject::playHit(Effects& effects) {
    // The net needs the parent layer, so it is cast before the bullet leaves it.
    effects.play(netResId_, *parent(), targetFish_ != nullptr ? targetFish_->position() : position(), NET_Z);
    removeFromParent();
}

int netOfGun(int type, int level) {
    return _CONFIG<GunSkinRow>().at(gunLevelOrFirst(type, level).skinId).netRes;
}

}  // namespace reef
