#pragma once

#include <string_view>

#include "engine/render/sprite_frame.h"
#include "engine/scene/node.h"

namespace reef {

/// A picture that takes any size by stretching its centre while its corners keep their shape. It starts at the size of
/// its picture, anchored at its centre.
class NineSlice : public Node {
public:
    /// `capInsets` is the part that stretches, in points from the picture's top left corner; empty: the middle third.
    explicit NineSlice(std::string_view image = {}, const Rect& capInsets = {});

    const SpriteFramePtr& frame() const { return frame_; }
    /// Keeps the size, unless there is none yet.
    void setFrame(SpriteFramePtr frame);
    void setImage(std::string_view image) { setFrame(findImage(image)); }

    const Rect& capInsets() const { return capInsets_; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    SpriteFramePtr frame_;
    Rect capInsets_;
};

}  // namespace reef
