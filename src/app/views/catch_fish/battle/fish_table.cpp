/*
 * Owns the room's fish in one list sorted by layer value and id, which drawing order, touch and
 * collisions all build on. Born data enters through add, which works out the fish's age, builds it
 * and moves it to its place in a single step. Fish leave through _removeFish, which tells the
 * owner's callback first. The searches walk the list and hand out plain pointers that hold only
 * while the fish is kept.
 */
#include "app/views/catch_fish/battle/fish_table.h"

#include <algorithm>

#include "app/views/catch_fish/award_fish_object.h"
#include "app/views/catch_fish/bomb_fish_object.h"
#include "app/views/catch_fish/group_fish_object.h"
#include "app/views/catch_fish/variable_fish_object.h"
#include "engine/base/error.h"
#include "engine/base/log.h"

namespace reef {
namespace {

constexpr double TIDE_SPEED = 8;

double secondsOf(std::int64_t hundredths) {
    // The server counts in hundredths of a second: 250 is 2.5 seconds.
    return static_cast<double>(hundredths) / 100;
}

std::pair<int, int> placeInOrder(const Ref<FishObject>& fish) {
    return {fish->getZOrder(), fish->getFishId()};
}

}  // namespace

FishTable::FishTable(CatchFishModel& model, Node& layer, Effects& effects, std::function<void(FishObject&)> onRemove)
    : model_(model), layer_(layer), effects_(effects), onRemove_(std::move(onRemove)) {}

FishObject* FishTable::add(const BornFish& born, double stoodFor) {
    // Time spent frozen doesn't age a fish. At second 100, with a birth at 90 and a freeze that
    // began 4 seconds ago, the age is 6. A negative age belongs to a fish that is still to be
    // born, and it is accepted.
    const double age = model_.getNowTime() - frozenFor() - secondsOf(born.bornTime) - stoodFor;
    const bool isOnItsPath = age < CatchFishModel::getPathTimeLen(born.pathId);
    // Erasing the mark both tells that the fish was caught and uses the mark up. An id that is
    // already in the table is refused, so find stays unambiguous.
    if (!isOnItsPath || caughtBeforeBorn_.erase(born.objectId) > 0 || find(born.objectId) != nullptr) return nullptr;
    const Ref<FishObject> fish = _createFish(born);
    if (!fish) return nullptr;

    // Inserting at the upper bound keeps the list sorted without sorting it again. This relies on
    // a fish's layer value and id staying as they are while it is in the list.
    fishes_.insert(std::ranges::upper_bound(fishes_, placeInOrder(fish), {}, placeInOrder), fish);
    layer_.addChild(fish, fish->getZOrder());
    // One long step takes the fish from its start to where it should be by now.
    fish->update(age);
    // setFrozen reached only the fish that were there when the freeze began.
    if (model_.isFrozen()) fish->pauseAnime();
    return fish.get();
}

double FishTable::frozenFor() const {
    return model_.isFrozen() ? model_.getNowTime() - secondsOf(model_.getFreezeTime()) : 0;
}

Ref<FishObject> FishTable::_createFish(const BornFish& born) {
    Ref<FishObject> fish = blankFish(born.type);
    try {
        // A single infinite or undefined value spoils the sum, so one test covers all three.
        if (!std::isfinite(born.bornX + born.bornY + born.rotation)) fail("its path is moved by no number");
        fish->resetFish({.table = this,
                         .model = &model_,
                         .fishId = born.objectId,
                         .fishType = born.type,
                         .fishPathId = born.pathId,
                         .start = {born.bornX, born.bornY},
                         .rotation = born.rotation,
                         .children = born.children,
                         .goldDrop = born.goldDrop});
    } catch (const Error& error) {
        // Bad data costs this one fish; the others of the room are still made.
        warn("fish {} is skipped: {}", born.objectId, error.what());
        return nullptr;
    }
    return fish;
}

Ref<FishObject> FishTable::blankFish(int type) {
    switch (type) {
        case FishType::SAME_FISH: return create<SameFishObject>();
        case FishType::THREE_FISH: return create<ThreeFishObject>();
        case FishType::FOUR_FISH: return create<FourFishObject>();
        case FishType::LOCAL_BOMB: return create<LocalFishObject>();
        case FishType::GLOBAL_BOMB: return create<GlobalFishObject>();
        case FishType::COMPOSE_FISH: return create<ComposeFishObject>();
        case FishType::PRIZE_FISH: return create<AwardFishObject>();
        case FishType::VARI_FISH: return create<VariableFishObject>();
        // Ordinary fish come from the pool and may have swum before, so resetFish has to set
        // everything that an earlier life could have changed.
        default: return pool_.take();
    }
}

void FishTable::_removeFish(FishObject& fish) {
    // The callback runs while the table still holds the fish. After the next line only other
    // owners, such as the layer, keep it alive.
    onRemove_(fish);
    std::erase_if(fishes_, [&](const Ref<FishObject>& held) { return held.get() == &fish; });
}

void FishTable::update(double dt) {
    // The list must not change during this loop, so fish whose paths have ended are taken out
    // afterwards.
    for (const auto& fish : fishes_) fish->update(dt);
    discardIf([](const FishObject& fish) { return fish.isMovedOutView(); });
}

void FishTable::setFrozen(bool frozen) {
    for (const auto& fish : fishes_) frozen ? fish->pauseAnime() : fish->resumeAnime();
}

void FishTable::sweepByTide() {
    // Unborn fish go at once, as they would otherwise appear after the tide. The rest stay in the
    // table, sped up and marked dead, until they have left the view.
    discardIf([](const FishObject& fish) { return !fish.isAlive(); });
    for (const auto& fish : fishes_) {
        fish->setSpeed(TIDE_SPEED);
        fish->setDead();
    }
}

void FishTable::discardIf(bool (*leaves)(const FishObject&)) {
    // Going backwards, an erased fish shifts only entries that have already been tested.
    for (std::size_t i = fishes_.size(); i-- > 0;) {
        FishObject& fish = *fishes_[i];
        if (!leaves(fish)) continue;
        _removeFish(fish);
        // This comes last because the layer's hold keeps the fish alive once the table has let go.
        fish.removeFromParent();
    }
}

FishObject* FishTable::find(int fishId) const {
    // The list is sorted by layer value before id, so an id can't be found by halving.
    const auto found = std::ranges::find(fishes_, fishId, &FishObject::getFishId);
    return found != fishes_.end() ? found->get() : nullptr;
}

std::vector<FishObject*> FishTable::living(const std::function<bool(const FishObject&)>& matches) const {
    std::vector<FishObject*> found;
    for (const auto& fish : fishes_) {
        if (fish->isAlive() && matches(*fish)) found.push_back(fish.get());
    }
    return found;
}

std::vector<FishObject*> FishTable::getSameFishes(int type) const {
    return living([=](const FishObject& fish) { return fish.getType() == type; });
}

std::vector<FishObject*> FishTable::getRangeFishes(const FishObject& center, float radius) const {
    // The limit itself counts as in range, and a living centre fish is among the results, at
    // distance 0.
    return living([&](const FishObject& fish) { return distance(fish.getPoint(), center.getPoint()) <= radius; });
}

std::vector<FishObject*> FishTable::getViewPortFishes() const {
    constexpr Rect ROOM{0, 0, SCREEN_SIZE.width, SCREEN_SIZE.height};
    return living([&](const FishObject& fish) { return ROOM.contains(fish.getPoint()); });
}

FishObject* FishTable::_getTouchFish(Vec2 point) const {
    // Searching from the back meets the topmost fish first.
    const auto found = std::find_if(fishes_.rbegin(), fishes_.rend(),
                                    [=](const auto& fish) { return fish->canAim() && fish->checkCollison(point); });
    return found != fishes_.rend() ? found->get() : nullptr;
}

FishObject* FishTable::_getAutoFireFish() const {
    // Higher priority wins, then the lower id: of priority 5 with id 9, priority 5 with id 4 and
    // priority 3 with id 1, the second is chosen. The tie rule keeps the choice independent of the
    // list's order.
    const auto beats = [](const FishObject& a, const FishObject& b) {
        if (a.getAutoFirePrority() != b.getAutoFirePrority()) return a.getAutoFirePrority() > b.getAutoFirePrority();
        return a.getFishId() < b.getFishId();
    };
    FishObject* best = nullptr;
    for (const auto& fish : fishes_) {
        const bool isTarget = fish->isAlive() && !fish->getDead() && fish->isInside();
        if (isTarget && (best == nullptr || beats(*fish, *best))) best = fish.get();
    }
    return best;
}

}  // namespace reef
