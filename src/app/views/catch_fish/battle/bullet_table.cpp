/*
 * Keeps the list of flying bullets in step with the layer that draws them: a bullet joins both
 * when it is fired and leaves both through removeIf.
 */
#include "app/views/catch_fish/battle/bullet_table.h"

namespace reef {

BulletObject& BulletTable::_addBullet(const BulletInfo& info) {
    // Bullet ids are told apart per shooter, so both values must match.
    removeIf([&](const BulletObject& earlier) {
        return earlier.getRoleId() == info.roleId && earlier.getBulletId() == info.bulletId;
    });
    const Ref<BulletObject> bullet = pool_.take();
    bullet->launch(info);
    bullets_.push_back(bullet.get());
    return layer_.addChild(bullet);
}

void BulletTable::update(double dt) {
    for (BulletObject* bullet : bullets_) bullet->update(dt);
}

void BulletTable::unlock(const FishObject& fish) {
    for (BulletObject* bullet : bullets_) {
        // From here on the bullet can strike whichever fish it meets.
        if (bullet->getTargetFish() == &fish) bullet->setTargetFish(nullptr);
    }
}

}  // namespace reef
