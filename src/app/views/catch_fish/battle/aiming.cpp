/*
 * Keeps two kinds of state in step: the one fish that the own gun is locked on, and a box for each
 * player who aims, keyed by role id. _aim marks the fish and passes the lock to the server and the
 * model, while the boxes are built in answer to model events. Every way a lock can end, be it a
 * leaving player, a removed fish or the room's edge, leads to _stopAim.
 */
#include "app/views/catch_fish/battle/aiming.h"

#include <algorithm>

#include "app/models/catalogues.h"
#include "engine/actions/actions.h"

namespace reef {
namespace {

constexpr int BOX_Z = 1;
constexpr int LOCK_Z = 2;
/// From the box's lower right corner.
constexpr Vec2 LOCK_OFFSET{-15, 20};
constexpr float BOX_GAP = 20;
constexpr float ORBIT_RADIUS = 20;
constexpr float ORBIT_SECONDS = 2;

/// Beside the gun, towards the room's inside.
Vec2 orbitCenter(int seat, Size box) {
    // A box of 100 by 80 is centred 120 to the left of the gun, and 100 above it for a gun in the
    // lower half or 100 below it for one in the upper half.
    const Vec2 gun = flipY(GUN_POS[seat]);
    const float inwards = gun.y < SCREEN_CENTER.y ? 1 : -1;
    return gun + Vec2{-box.width - BOX_GAP, inwards * (box.height + BOX_GAP)};
}

}  // namespace

Aiming::Aiming(Stage& stage) : stage_(stage) {
    stage.addModelEvent(CatchFishModel::EVENT_AIM, this, &Aiming::handleAim);
    stage.addModelEvent(CatchFishModel::EVENT_STOP_AIM, this, &Aiming::_stopAim);
    stage.addModelEvent(CatchFishModel::EVENT_PLAYER_LEAVE, this, &Aiming::_stopAim);
    stage.addModelEvent(CatchFishModel::EVENT_SET_AIM, this, &Aiming::handleSetAim);
}

void Aiming::_aim(FishObject& fish) {
    // The old fish has to lose its effect while target_ still points at it.
    if (target_ != nullptr) stopOwnAim();
    target_ = &fish;
    fish.playAimEffect();
    stage_.ctrl->aim(fish.getFishId());
    stage_.model.handleAim({.objectId = fish.getFishId(), .roleId = stage_.model.me().roleId});
}

void Aiming::_stopAim(int roleId) {
    if (stage_.model.isMe(roleId)) {
        // Or later bullets would stay locked on that fish and pass through all others.
        stage_.model.me().aimObjectId.reset();
        // Only a lock that exists is reported as ended, so calling this again sends nothing.
        // target_ is already null when the two calls run.
        if (target_ != nullptr) {
            std::exchange(target_, nullptr)->stopAimEffect();
            stage_.ctrl->stopAim();
        }
    }
    // Taking the entry out of the map also makes a second call harmless.
    if (const auto box = boxes_.extract(roleId)) box.mapped().frame->removeFromParent();
}

void Aiming::fishAdded(const FishObject& fish) {
    for (const auto& [roleId, player] : stage_.model.getPlayers()) {
        // A player without a lock has an empty aimObjectId, which equals no id.
        if (player.aimObjectId == fish.getFishId()) handleAim({.objectId = fish.getFishId(), .roleId = roleId});
    }
}

void Aiming::fishRemoved(const FishObject& fish) {
    if (target_ == &fish) stopOwnAim();
    for (auto next = boxes_.begin(); next != boxes_.end();) {
        // The iterator moves on first because _stopAim erases the entry it has just left; the
        // other iterators of a map stay valid.
        const auto& [roleId, box] = *next++;
        if (box.fish == &fish) _stopAim(roleId);
    }
}

void Aiming::update() {
    if (target_ != nullptr && !target_->isInside()) stopOwnAim();
}

void Aiming::handleAim(const AimInfo& aim) {
    const FishObject* fish = stage_.fishes.find(aim.objectId);
    const RoomPlayer* player = stage_.model.getPlayerInfo(aim.roleId.value_or(0));
    // An aim at a fish that is not in the table yet shows nothing now; fishAdded repeats it from
    // the player's aimObjectId.
    if (fish == nullptr || player == nullptr) return;
    // A player who changes fish keeps the box, which goes on circling and only gets a new icon.
    if (!boxes_.contains(player->roleId)) boxes_[player->roleId] = buildBox(player->pos);
    Box& box = boxes_[player->roleId];
    box.icon->setImage(iconFile(fish->getIcon()));
    box.fish = fish;
}

void Aiming::handleSetAim(bool on) {
    // Switching aiming on locks nothing by itself.
    if (!on && target_ != nullptr) stage_.model.handleStopAim(stage_.model.me().roleId);
}

Aiming::Box Aiming::buildBox(int seat) {
    auto& frame = stage_.dropLayer.addChild(create<Sprite>("catch_fish_ui/aim_fish_box.png"), BOX_Z);
    frame.setName("aimBox");
    frame.setRotation(stage_.uprightDegrees());
    auto& icon = frame.add<Sprite>();
    icon.setPosition(frame.size().center());
    auto& lock = frame.addChild(create<Sprite>("catch_fish_ui/lock.png"), LOCK_Z);
    lock.setPosition(Vec2{frame.size().width, 0} + LOCK_OFFSET);

    // The centre is captured by value, since the action outlives this call. Progress 0 puts the
    // box 20 to the right of the centre and a quarter 20 below it, and the end of a turn meets its
    // start without a jump.
    const auto orbit = [center = orbitCenter(seat, frame.size())](Node& box, float progress) {
        const float angle = 2 * PI * progress;
        box.setPosition(center + Vec2{std::cos(angle), -std::sin(angle)} * ORBIT_RADIUS);
    };
    // Places the box at once, before the action takes its first step.
    orbit(frame, 0);
    frame.runAction(act::repeatForever(act::tween(ORBIT_SECONDS, orbit)));
    return {.frame = &frame, .icon = &icon};
}

}  // namespace reef
