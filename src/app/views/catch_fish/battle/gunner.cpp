/*
 * Turns the player's input into shots and draws the shots of every known player. Taps arrive
 * through `tap`, while `_checkFire` polls for a lock, a held finger or automatic fire. Both paths
 * end in `_fire`, which sends the shot and then gives it to the room model; `handleFire` adds a
 * bullet for each fire event of that model. The two paths share `lastFireTime_`, so a shot from
 * one delays the next from the other.
 */
#include "app/views/catch_fish/battle/gunner.h"

#include "engine/engine.h"
#include "engine/time/device_clock.h"

namespace reef {

Gunner::Gunner(Stage& stage, Aiming& aiming) : stage_(stage), aiming_(aiming) {
    stage.addModelEvent(CatchFishModel::EVENT_FIRE, this, &Gunner::handleFire);
}

void Gunner::tap(Vec2 point) {
    if (stage_.model.isToAim()) return tapToAim(point);
    if (!stage_.model.isAutoFire() && hasRested(catchFishConfig::MIN_FIRE_INTERVAL)) _fire(point);
}

// A tap on a fish moves the lock, and one on the fish already locked changes nothing. Open water
// ends the lock, then takes the shot there if the gun has rested.
void Gunner::tapToAim(Vec2 point) {
    if (FishObject* fish = stage_.fishes._getTouchFish(stage_.toRoom(point))) {
        if (fish != aiming_.target()) aiming_._aim(*fish);
        return;
    }
    stage_.model.handleStopAim(stage_.model.me().roleId);
    if (hasRested(stage_.model.getFireInterval())) _fire(point);
}

void Gunner::_checkFire() {
    if (stage_.model.isSwitching() || !hasRested(stage_.model.getFireInterval())) return;
    if (const auto point = choosePoint()) _fire(*point);
}

std::optional<Vec2> Gunner::choosePoint() const {
    // A locked fish comes before finger and automatic fire. While aiming without a target, the
    // choice falls through to those two.
    if (stage_.model.isToAim() && aiming_.target() != nullptr) return _getFirePos(*aiming_.target());
    if (!stage_.model.isAutoFire()) return finger_;
    const FishObject* fish = stage_.fishes._getAutoFireFish();
    return fish != nullptr ? std::optional(_getFirePos(*fish)) : std::nullopt;
}

Vec2 Gunner::_getFirePos(const FishObject& fish) const {
    const Vec2 now = stage_.fishLayer.toWorld(fish.position());
    // The flight is measured to where the fish is now, so the lead is an approximation: 600 units
    // at a speed of 1200 would look 0.5 seconds ahead, plus one frame. Without a future position
    // the shot goes to the present one.
    const double flight = stage_.model.getFireDistance(flipY(now)) / catchFishConfig::BulletSpeed;
    const auto ahead = fish.getFuturePos(flight + Engine::DEFAULT_FRAME_INTERVAL);
    return ahead ? stage_.fishLayer.toWorld(*ahead) : now;
}

void Gunner::_fire(Vec2 point) {
    FireInfo shot{.fireAngle = stage_.model.getFireAngle(flipY(point)), .fireTime = stage_.model.getNowTime()};
    // Leaving here sends nothing and does not restart the rest interval.
    if (shot.fireAngle < 0 || shot.fireAngle > 2 * std::numbers::pi) return;
    stage_.ctrl->fire(shot);
    // Set only after sending: the model's copy needs the role, since `handleFire` finds the
    // shooter by it.
    shot.roleId = stage_.model.me().roleId;
    stage_.model.handleFire(shot);
    lastFireTime_ = deviceClock().now();
    playSound("fire");
}

bool Gunner::hasRested(double seconds) const {
    return deviceClock().now() - lastFireTime_ >= seconds;
}

void Gunner::handleFire(const FireInfo& shot) {
    CatchFishModel& model = stage_.model;
    const RoomPlayer* shooter = model.getPlayerInfo(shot.roleId.value_or(0));
    if (shooter == nullptr) return;
    const int roleId = shooter->roleId;
    BulletObject& bullet =
        stage_.bullets._addBullet({.roleId = roleId,
                                   .bulletId = shot.bulletId ? *shot.bulletId : model.getNextBulletId(roleId),
                                   .type = shooter->gunType,
                                   .level = shooter->gunLevel,
                                   .fireRadian = shot.fireAngle,
                                   .start = model.getFireStartPosition(roleId, shot.fireAngle)});
    // A fish that has already left the table gives null, and the bullet flies unlocked.
    if (shooter->aimObjectId) bullet.setTargetFish(stage_.fishes.find(*shooter->aimObjectId));
    playSound("fire");
}

}  // namespace reef
