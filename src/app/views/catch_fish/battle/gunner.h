#pragma once

#include <optional>

#include "app/views/catch_fish/battle/aiming.h"

namespace reef {

/// Fires the own gun, for a tap, a held finger, a lock or automatic fire, and draws everybody's shots. An own shot is
/// drawn as it is sent. Whether the player may fire at all is the view's question. Points are on the screen.
class Gunner {
public:
    Gunner(Stage& stage, Aiming& aiming);

    /// Where the finger rests on the sea; nothing once it has left.
    void hold(std::optional<Vec2> point) { finger_ = point; }
    void tap(Vec2 point);
    /// Once a frame: fires when a shot is due and there is something to fire at.
    void _checkFire();

private:
    void tapToAim(Vec2 point);
    std::optional<Vec2> choosePoint() const;
    /// Leads the fish by the bullet's time of flight.
    Vec2 _getFirePos(const FishObject& fish) const;
    void _fire(Vec2 point);
    bool hasRested(double seconds) const;
    void handleFire(const FireInfo& shot);

    Stage& stage_;
    Aiming& aiming_;
    std::optional<Vec2> finger_;
    /// On the device's clock.
    double lastFireTime_ = 0;
};

}  // namespace reef
