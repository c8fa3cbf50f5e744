#pragma once

#include <memory>

#include "app/views/view_base.h"

namespace reef {

class CatchFishCtrl;

/// The opening arguments of a battle's interface.
struct BattleHudParams {
    /// The controller of this room, which outlives its place in the registry by a frame.
    std::shared_ptr<CatchFishCtrl> ctrl;
};

/// What the sea needs of the interface that it opens above itself. Everything else passes between the two as events
/// of the room model.
class BattleHud : public ViewBase {
public:
    using ViewBase::ViewBase;

    /// Where coins fly. Its origin is the screen's lower left corner, and it does not turn with the sea.
    virtual Node& getDropLayer() = 0;
    /// The layer behind the own barrel, for the glow of critical fire.
    virtual Node& getSelfGunEffectLayer() = 0;
    virtual void createBossComing() = 0;
    /// The last step of the battle's frame, with its measured time.
    virtual void update(float dt) = 0;
};

}  // namespace reef
