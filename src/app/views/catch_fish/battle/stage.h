#pragma once

#include <functional>

#include "app/controllers/catch_fish_ctrl.h"
#include "app/views/catch_fish/battle/bullet_table.h"
#include "app/views/catch_fish/battle/fish_table.h"
#include "app/views/catch_fish/battle_hud.h"

namespace reef {

/// What the parts of a battle share: the room, the layers, and the fish and bullets on them. Each layer has its origin
/// at a corner of the room, and turns with the view.
struct Stage {
    /// Adds the layers to the view. `onFishRemoved` hears of each fish that leaves the table.
    Stage(Node& view, std::shared_ptr<CatchFishCtrl> ctrl, std::function<void(FishObject&)> onFishRemoved);

    /// Calls a method on an event of the room, for as long as the view is in the scene.
    template <class Data, class Part, class... Args>
    void addModelEvent(Event<Data> event, Part* part, void (Part::*method)(Args...)) {
        view.listen(model, event, [part, method](Args... args) { (part->*method)(args...); });
    }

    /// From a point of the screen to room space.
    Vec2 toRoom(Vec2 onScreen) const { return flipY(fishLayer.toLocal(onScreen)); }
    /// The rotation at which something on a layer reads upright.
    float uprightDegrees() const { return model.isRotate() ? 180 : 0; }

    Node& view;
    std::shared_ptr<CatchFishCtrl> ctrl;
    CatchFishModel& model;
    /// Null before it is opened and after the battle has ended.
    Ref<BattleHud> hud;

    Node& seaBedLayer;
    Node& fishLayer;
    Node& bulletLayer;
    Node& trailLayer;
    Node& dropLayer;

    Effects effects;
    FishTable fishes;
    BulletTable bullets{bulletLayer};
};

}  // namespace reef
