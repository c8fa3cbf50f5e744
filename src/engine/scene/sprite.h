#pragma once

#include <string_view>

#include "engine/render/sprite_frame.h"
#include "engine/scene/node.h"

namespace reef {

/// A node that shows one picture, anchored at its centre. It takes the size of each picture that it is given, and
/// stretches the picture when it is given another size afterwards.
class Sprite : public Node {
public:
    explicit Sprite(SpriteFramePtr frame = nullptr);
    /// See `findImage` for the name.
    explicit Sprite(std::string_view image) : Sprite(findImage(image)) {}

    const SpriteFramePtr& frame() const { return frame_; }
    /// With none, the sprite has no size and draws nothing.
    void setFrame(const SpriteFramePtr& frame);
    void setImage(std::string_view image) { setFrame(findImage(image)); }

    /// Mirrors the picture within the sprite's bounds; children stay as they are.
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    BlendMode blend() const { return blend_; }
    void setBlend(BlendMode blend) { blend_ = blend; }

protected:
    void onResize() override { placePicture(); }
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void placePicture();

    SpriteFramePtr frame_;
    /// Where the frame's stored part lies in the sprite, worked out ahead because the battle draws hundreds.
    Rect picture_;
    BlendMode blend_ = BlendMode::normal;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace reef
