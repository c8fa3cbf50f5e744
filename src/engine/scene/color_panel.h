#pragma once

#include "engine/scene/node.h"

namespace reef {

/// A rectangle filled with the node's colour, anchored at its bottom left corner. It takes no touches.
class ColorPanel : public Node {
public:
    /// The colour's alpha becomes the panel's opacity.
    explicit ColorPanel(Color color, Size size = SCREEN_SIZE);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
};

}  // namespace reef
