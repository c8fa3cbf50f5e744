#pragma once

#include "app/models/catch_fish/bullet.h"
#include "engine/scene/sprite.h"

namespace reef {

class Effects;
class FishObject;

/// One shot: who fired it, with which gun, and from where in room space.
struct BulletInfo {
    int roleId = 0;
    int bulletId = 0;
    int type = 0;
    int level = 0;
    double fireRadian = 0;
    Vec2 start;
};

/// A bullet as it is seen, with the picture and the net of the gun that fired it. It is pooled.
class BulletObject : public Sprite {
public:
    /// Begins a flight, unlocked.
    void launch(const BulletInfo& info);
    void update(double dt);
    /// Leaves its layer and casts its net there: on the fish that it is locked on, else where it is.
    void playHit(Effects& effects);

    int getRoleId() const { return info_.roleId; }
    int getBulletId() const { return info_.bulletId; }
    /// In room space.
    Vec2 getPoint() const { return bullet_.getPosition(); }

    /// A locked bullet passes through every other fish, until its first bounce.
    void setTargetFish(FishObject* fish) { targetFish_ = fish; }
    FishObject* getTargetFish() const { return targetFish_; }

private:
    void turnToCourse();

    BulletInfo info_;
    Bullet bullet_;
    int netResId_ = 0;
    FishObject* targetFish_ = nullptr;
};

/// The row of `animation` that is the net of a gun type and level.
int netOfGun(int type, int level);

}  // namespace reef
