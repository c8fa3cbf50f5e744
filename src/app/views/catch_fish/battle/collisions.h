#pragma once

#include <vector>

#include "app/views/catch_fish/battle/stage.h"

namespace reef {

/// Tests every bullet of the room against the fish, shows the nets, and reports the own hits and those of the robots.
/// What a hit catches is the server's decision.
class Collisions {
public:
    explicit Collisions(Stage& stage);

    /// Once a frame, after fish and bullets have moved.
    void _checkCollision();

private:
    struct Target {
        HitBox box;
        FishObject* fish = nullptr;
    };

    FishObject* struckBy(const BulletObject& bullet) const;
    void _doHit(BulletObject& bullet, FishObject& fish);
    void sendReports();
    /// Shows how a hit has jumped on to further fish.
    void handleHit(const msg::catch_fish::ChainHits& chain);

    Stage& stage_;
    /// This frame's boxes side by side, since each is tried against hundreds of bullets.
    std::vector<Target> targets_;
    /// This frame's hits, by shooter.
    std::map<int, HitInfo> reports_;
};

}  // namespace reef
