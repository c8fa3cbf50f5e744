#pragma once

#include <vector>

#include "engine/actions/action.h"
#include "engine/render/sprite_frame.h"

namespace reef::act {

/// Shows the frames on a sprite one after another, each for the same time, and leaves the last one showing.
Action frameList(std::vector<SpriteFramePtr> frames, float secondsPerFrame);

}  // namespace reef::act
