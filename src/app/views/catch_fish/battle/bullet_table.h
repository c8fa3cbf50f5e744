#pragma once

#include <vector>

#include "app/views/catch_fish/battle/node_pool.h"
#include "app/views/catch_fish/bullet_object.h"

namespace reef {

/// The bullets in flight, of all players.
class BulletTable {
public:
    explicit BulletTable(Node& layer) : layer_(layer) {}

    /// Replaces the shooter's bullet of the same id, which was a refused shot.
    BulletObject& _addBullet(const BulletInfo& info);
    void update(double dt);
    /// Ends the locks on a fish.
    void unlock(const FishObject& fish);

    /// Those for which `leaves` is true go, from the layer too. It is asked once for each, in the order of firing.
    template <class Predicate>
    void removeIf(Predicate leaves) {
        std::erase_if(bullets_, [&](BulletObject* bullet) {
            if (!leaves(*bullet)) return false;
            bullet->removeFromParent();
            return true;
        });
    }

    const std::vector<BulletObject*>& all() const { return bullets_; }

private:
    Node& layer_;
    NodePool<BulletObject> pool_;
    std::vector<BulletObject*> bullets_;
};

}  // namespace reef
