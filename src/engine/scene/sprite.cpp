/*
 * Shows one frame as one quad. Changes of frame, size or flipping go through `placePicture`, which
 * stores the quad's place in `picture_`; `draw` only reads it, and an empty one means that there
 * is nothing to draw.
 */
#include "engine/scene/sprite.h"

#include "engine/scene/brush.h"

namespace reef {

Sprite::Sprite(SpriteFramePtr frame) {
    setAnchor(anchor::CENTER);
    setFrame(frame);
}

void Sprite::setFrame(const SpriteFramePtr& frame) {
    // The size counts too: giving a stretched sprite its own frame again brings back the frame's
    // size.
    if (frame == frame_ && frame && size() == frame->size) return;
    frame_ = frame;
    setSize(frame_ ? frame_->size : Size{});
    // Needed even at an unchanged size, as the new frame's content may lie elsewhere.
    placePicture();
}

void Sprite::setFlippedX(bool flipped) {
    flippedX_ = flipped;
    placePicture();
}

void Sprite::setFlippedY(bool flipped) {
    flippedY_ = flipped;
    placePicture();
}

void Sprite::placePicture() {
    picture_ = {};
    if (!frame_ || frame_->content.width <= 0 || frame_->content.height <= 0) return;
    const Rect& content = frame_->content;
    const float stretchX = (flippedX_ ? -size().width : size().width) / frame_->size.width;
    const float stretchY = (flippedY_ ? -size().height : size().height) / frame_->size.height;
    // Flipped, it starts from the far edge with a negative width: in a sprite 100 wide, content at
    // 10 and 30 wide gets x 90 and width -30.
    picture_ = {(flippedX_ ? size().width : 0) + content.x * stretchX,
                (flippedY_ ? size().height : 0) + content.y * stretchY, content.width * stretchX,
                content.height * stretchY};
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    // Tests for exactly zero, since a flipped picture has a negative width.
    if (picture_.width == 0 || state.opacity == 0) return;
    const Brush brush = brushOf(*this, state, blend_);
    placeQuad(renderer.addQuad({frame_->texture.get(), brush.program, brush.blend}), state.transform, picture_,
              frame_->uv, premultiplied(brush.color));
}

}  // namespace reef
