/*
 * Draws the subtree as usual, inside a scissor scope that lasts until `drawSubtree` returns.
 */
#include "engine/scene/rect_clip.h"

#include "engine/render/renderer.h"

namespace reef {

void RectClip::drawSubtree(Renderer& renderer, const DrawState& own, const DrawState& forChildren) {
    const ScissorScope clip(renderer, own.transform, localBounds());
    Node::drawSubtree(renderer, own, forChildren);
}

}  // namespace reef
