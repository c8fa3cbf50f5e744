#pragma once

#include "engine/scene/node.h"

namespace reef {

/// Shows its children only within its own bounds, or, when it is turned, the upright box round them.
class RectClip : public Node {
public:
    explicit RectClip(Size size = {}) { setSize(size); }

    bool clipsAway(Vec2 point) const override { return !worldBounds().contains(point); }

protected:
    void drawSubtree(Renderer& renderer, const DrawState& own, const DrawState& forChildren) override;
};

}  // namespace reef
