/*
 * Turns the positions of one frame into hits. It gathers the hit boxes of the fish, lets each
 * bullet look for the fish it has struck, takes the bullets that struck off the table, and then
 * sends the gathered reports in one go. Chains announced by the model are only drawn here and
 * report nothing.
 */
#include "app/views/catch_fish/battle/collisions.h"

namespace reef {

Collisions::Collisions(Stage& stage) : stage_(stage) {
    stage.addModelEvent(CatchFishModel::EVENT_HIT, this, &Collisions::handleHit);
}

void Collisions::_checkCollision() {
    targets_.clear();
    for (const auto& fish : stage_.fishes.all()) {
        // A fish without a hit box can't stop an unlocked bullet.
        if (const auto box = fish->hitBox()) targets_.push_back({*box, fish.get()});
    }
    stage_.bullets.removeIf([this](BulletObject& bullet) {
        FishObject* fish = struckBy(bullet);
        if (fish != nullptr) _doHit(bullet, *fish);
        return fish != nullptr;
    });
    sendReports();
}

FishObject* Collisions::struckBy(const BulletObject& bullet) const {
    const Vec2 point = bullet.getPoint();
    // A locked bullet passes through all other fish, even while it has not reached its own.
    if (FishObject* locked = bullet.getTargetFish()) return locked->checkCollison(point) ? locked : nullptr;
    // The boxes keep the table's order, so where two overlap, the fish with the lower layer value
    // is struck.
    for (const Target& target : targets_) {
        if (target.box.contains(point)) return target.fish;
    }
    return nullptr;
}

void Collisions::_doHit(BulletObject& bullet, FishObject& fish) {
    const int shooter = bullet.getRoleId();
    // Bullets of other human players show their net here but are not reported.
    if (stage_.model.isMe(shooter) || CatchFishModel::isRobot(shooter))
        reports_[shooter].hits.push_back({.bulletId = bullet.getBulletId(), .fishId = fish.getFishId()});
    bullet.playHit(stage_.effects);
    fish.playBeHit();
}

void Collisions::sendReports() {
    // Taking the own report out first leaves only robots for the loop.
    if (const auto own = reports_.extract(stage_.model.me().roleId)) stage_.ctrl->hit(own.mapped());
    for (auto& [robot, report] : reports_) {
        report.roleId = robot;
        stage_.model.robotHit(report);
    }
    reports_.clear();
}

void Collisions::handleHit(const msg::catch_fish::ChainHits& chain) {
    const RoomPlayer* shooter = stage_.model.getPlayerInfo(chain.roleId);
    if (shooter == nullptr) return;
    for (const auto& hit : chain.hits) {
        const FishObject* first = stage_.fishes.find(hit.fishId);
        // Without its first fish the whole chain is dropped, since each lightning starts there; a
        // missing further fish costs only its own lightning.
        if (first == nullptr || !first->isAlive()) continue;
        const int net = netOfGun(hit.bulletType, shooter->gunLevel);
        for (const int fishId : hit.extraFishes) {
            FishObject* extra = stage_.fishes.find(fishId);
            if (extra == nullptr || !extra->isAlive()) continue;
            stage_.effects.playConnectEffect(stage_.fishLayer, first->position(), extra->position());
            extra->playBeHit();
            stage_.effects.play(net, stage_.fishLayer, extra->position());
        }
    }
}

}  // namespace reef
