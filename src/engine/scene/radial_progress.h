#pragma once

#include <string_view>

#include "engine/render/sprite_frame.h"
#include "engine/scene/node.h"

namespace reef {

/// Shows a share of a picture as a sector that starts at the top and grows clockwise, like the hand of a clock. It
/// starts empty, at the size of its picture and anchored at its centre.
class RadialProgress : public Node {
public:
    explicit RadialProgress(SpriteFramePtr frame);
    explicit RadialProgress(std::string_view image) : RadialProgress(findImage(image)) {}

    const SpriteFramePtr& frame() const { return frame_; }

    float percentage() const { return percentage_; }
    /// Kept within 0 to 100.
    void setPercentage(float percentage);
    /// Reversed, the sector grows counter-clockwise.
    void setReversed(bool reversed) { reversed_ = reversed; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    SpriteFramePtr frame_;
    float percentage_ = 0;
    bool reversed_ = false;
};

}  // namespace reef
