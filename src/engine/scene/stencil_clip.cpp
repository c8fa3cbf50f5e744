#include "engine/scene/stencil_clip.h"

#include "engine/render/renderer.h"

namespace reef {

void StencilClip::drawSubtree(Renderer& renderer, const DrawState& own, const DrawState& forChildren) {
    renderer.beginStencil(alphaThreshold_);
    // Fading the clip must not change its shape.
    stencil_->visit(renderer, {own.transform});
    renderer.applyStencil(inverted_);
    Node::drawSubtree(renderer, own, forChildren);
    renderer.endStencil();
}

}  // namespace reef
