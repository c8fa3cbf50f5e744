#pragma once

#include <vector>

#include "app/views/catch_fish/battle/stage.h"
#include "engine/input/touch.h"

namespace reef {

class Trail;

/// Slice mode, in which a finger cuts fish instead of firing. The cut fish go to the server twice a second.
class Slicer {
public:
    explicit Slicer(Stage& stage);

    bool isOpen() const { return sender_ != TimerHandle::NONE; }
    void handleMotionTouch(const Touch& touch);

private:
    void handleFishSlice(bool open);
    void checkCollisonBySlide(Vec2 point);
    void sendSliceFish();
    void onSlice(const msg::catch_fish::SliceInfo& sliced);

    Stage& stage_;
    TimerHandle sender_ = TimerHandle::NONE;
    Trail* trail_ = nullptr;
    std::vector<msg::catch_fish::SlicedFish> records_;
};

}  // namespace reef
