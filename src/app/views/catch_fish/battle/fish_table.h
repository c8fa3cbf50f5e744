#pragma once

#include <functional>
#include <set>
#include <vector>

#include "app/models/catch_fish/catch_fish_model.h"
#include "app/views/catch_fish/battle/effects.h"
#include "app/views/catch_fish/repeat_fish_object.h"

namespace reef {

/// Every fish of the room that is swimming or about to be born. It makes them from the server's born data, moves them,
/// and finds them for guns and bombs. A caught fish leaves the table at once and its layer when its death is over.
class FishTable {
public:
    /// `onRemove` hears of each fish before it leaves, so that nothing goes on pointing at it.
    FishTable(CatchFishModel& model, Node& layer, Effects& effects, std::function<void(FishObject&)> onRemove);

    /// Makes the fish and puts it where the room's clock has it. Null when it has left or been caught already, and,
    /// with a warning, when it cannot be built. `stoodFor` is the length of a freeze that `born` knows nothing of.
    FishObject* add(const BornFish& born, double stoodFor = 0);
    /// Seconds since the freeze began; 0 without one.
    double frozenFor() const;
    /// Keeps a fish whose born data is still on its way from being made.
    void markCaught(int fishId) { caughtBeforeBorn_.insert(fishId); }
    /// Leaves the fish on its layer.
    void _removeFish(FishObject& fish);

    /// Moves every fish, and takes away those whose paths have ended.
    void update(double dt);
    void setFrozen(bool frozen);
    /// Chases the swimming fish out of the room and forgets the unborn ones.
    void sweepByTide();

    /// By rising layer value, then id.
    const std::vector<Ref<FishObject>>& all() const { return fishes_; }
    FishObject* find(int fishId) const;

    /// These consider only fish that have been born.
    std::vector<FishObject*> getSameFishes(int type) const;
    std::vector<FishObject*> getRangeFishes(const FishObject& center, float radius) const;
    std::vector<FishObject*> getViewPortFishes() const;
    /// The topmost fish that can be locked at a point of the room, and the one that automatic fire prefers; or null.
    FishObject* _getTouchFish(Vec2 point) const;
    FishObject* _getAutoFireFish() const;

    /// What the fish draw on and with.
    Node& layer() const { return layer_; }
    Effects& effects() const { return effects_; }
    const ProgramStatePtr& shadowProgram() const { return shadowProgram_; }

private:
    Ref<FishObject> _createFish(const BornFish& born);
    Ref<FishObject> blankFish(int type);
    std::vector<FishObject*> living(const std::function<bool(const FishObject&)>& matches) const;
    /// Takes the fish out of the table and off the layer.
    void discardIf(bool (*leaves)(const FishObject&));

    CatchFishModel& model_;
    Node& layer_;
    Effects& effects_;
    std::function<void(FishObject&)> onRemove_;
    ProgramStatePtr shadowProgram_ = makeShadowProgram();
    std::vector<Ref<FishObject>> fishes_;
    NodePool<RepeatFishObject> pool_;
    std::set<int> caughtBeforeBorn_;
};

}  // namespace reef
