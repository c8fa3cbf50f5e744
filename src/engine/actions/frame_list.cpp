/*
 * Plays sprite frames as a tween whose progress picks the frame to show.
 */
#include "engine/actions/frame_list.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/base/error.h"
#include "engine/scene/sprite.h"

namespace reef::act {

Action frameList(std::vector<SpriteFramePtr> frames, float secondsPerFrame) {
    if (frames.empty()) fail("a frame list needs frames");
    const auto count = static_cast<float>(frames.size());
    return tween(count * secondsPerFrame, [count, frames = std::move(frames)](Node& node, float progress) {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        if (sprite == nullptr) fail("the node \"{}\" is no sprite and cannot show frames", node.name());
        // Of 4 frames, progress 0.5 shows index 2. Progress 1 would give index 4, past the end, so
        // it is held at the last frame.
        sprite->setFrame(frames[std::min(static_cast<std::size_t>(progress * count), frames.size() - 1)]);
    });
}

}  // namespace reef::act
