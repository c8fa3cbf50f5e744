/*
 * Collects the fish that a sliding finger cuts and sends them in batches while slice mode is open.
 * The timer handle doubles as the mode's flag. Cuts announced by the room model come back through
 * `onSlice`, which plays them on the fish still present.
 */
#include "app/views/catch_fish/battle/slicer.h"

#include "engine/scene/trail.h"
#include "engine/time/random.h"

namespace reef {
namespace {

constexpr double SEND_SECONDS = 0.5;
constexpr float TRAIL_FADE_SECONDS = 0.4f;
constexpr float TRAIL_SEGMENT = 1;
constexpr float TRAIL_WIDTH = 30;

}  // namespace

Slicer::Slicer(Stage& stage) : stage_(stage) {
    stage.addModelEvent(CatchFishModel::EVENT_ENTER_SLICE, this, &Slicer::handleFishSlice);
    stage.addModelEvent(CatchFishModel::EVENT_ON_SLICE, this, &Slicer::onSlice);
}

void Slicer::handleFishSlice(bool open) {
    if (!open) {
        Scope::cancel(sender_);
        // Cuts not yet sent are dropped with the mode.
        records_.clear();
    } else if (!isOpen()) {
        sender_ = stage_.view.every(SEND_SECONDS, [this] { sendSliceFish(); });
    }
}

void Slicer::handleMotionTouch(const Touch& touch) {
    if (!isOpen() || touch.isOver()) return;
    if (trail_ == nullptr)
        trail_ = &stage_.trailLayer.add<Trail>(TRAIL_FADE_SECONDS, TRAIL_SEGMENT, TRAIL_WIDTH, "icon/guangbiao.png");
    trail_->setPosition(stage_.trailLayer.toLocal(touch.point));
    // A new touch clears the trail, so no streak joins it to the last slide; this first point cuts
    // nothing.
    if (touch.phase == TouchPhase::began) return trail_->reset();
    checkCollisonBySlide(stage_.toRoom(touch.point));
}

void Slicer::checkCollisonBySlide(Vec2 point) {
    for (const auto& fish : stage_.fishes.all()) {
        // One point cuts at most one fish, the first match in table order.
        if (fish->checkCollisonSlide(point))
            return records_.push_back({.fishId = fish->getFishId(), .fireTime = stage_.model.getNowTime()});
    }
}

void Slicer::sendSliceFish() {
    if (records_.empty()) return;
    msg::catch_fish::SliceInfo sliced{.extraFishes = std::exchange(records_, {})};
    auto& others = sliced.extraFishes;
    // One cut is drawn at random as the main one and the rest stay extras: of A, B and C, index 1
    // sends B with A and C beside it. The empty check above keeps this range valid.
    const auto drawn = others.begin() + rng().between(0, static_cast<int>(others.size()) - 1);
    sliced.sliceFish = *drawn;
    others.erase(drawn);
    stage_.ctrl->slice(sliced);
}

void Slicer::onSlice(const msg::catch_fish::SliceInfo& sliced) {
    for (const auto& record : sliced.extraFishes) {
        if (FishObject* fish = stage_.fishes.find(record.fishId)) fish->playBeSlide();
    }
}

}  // namespace reef
