#pragma once

#include <map>

#include "app/views/catch_fish/battle/stage.h"

namespace reef {

/// The locks of the guns on fish: the own one, of which it tells the server, and for every player the box that shows
/// the locked fish beside their gun.
class Aiming {
public:
    explicit Aiming(Stage& stage);

    /// The fish that the own gun is locked on, or null.
    FishObject* target() const { return target_; }
    /// Locks the own gun, ending an earlier lock first.
    void _aim(FishObject& fish);
    void _stopAim(int roleId);
    void stopOwnAim() { _stopAim(stage_.model.me().roleId); }

    /// Shows the boxes of the players who were known to aim at it before it was made.
    void fishAdded(const FishObject& fish);
    void fishRemoved(const FishObject& fish);
    /// Ends the own lock on a fish that has reached the room's edge.
    void update();

private:
    struct Box {
        Sprite* frame = nullptr;
        Sprite* icon = nullptr;
        const FishObject* fish = nullptr;
    };

    void handleAim(const AimInfo& aim);
    void handleSetAim(bool on);
    Box buildBox(int seat);

    Stage& stage_;
    FishObject* target_ = nullptr;
    std::map<int, Box> boxes_;
};

}  // namespace reef
