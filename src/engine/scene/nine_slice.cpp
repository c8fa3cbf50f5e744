/*
 * Stretches a frame over the node's bounds, and draws nothing while there is no frame.
 */
#include "engine/scene/nine_slice.h"

#include "engine/scene/brush.h"

namespace reef {

NineSlice::NineSlice(std::string_view image, const Rect& capInsets) : capInsets_(capInsets) {
    setAnchor(anchor::CENTER);
    setImage(image);
}

void NineSlice::setFrame(SpriteFramePtr frame) {
    frame_ = std::move(frame);
    // A later frame is therefore stretched to the size that the first one set.
    if (frame_ && size() == Size{}) setSize(frame_->size);
}

void NineSlice::draw(Renderer& renderer, const DrawState& state) {
    if (frame_) drawNineSlice(renderer, brushOf(*this, state), *frame_, capInsets_, localBounds());
}

}  // namespace reef
