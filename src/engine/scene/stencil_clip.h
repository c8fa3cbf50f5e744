#pragma once

#include "engine/scene/node.h"

namespace reef {

/// Shows its children only where its stencil would draw or, inverted, only where it would not. The stencil is any
/// subtree, placed in the clip's space. It is no child: it is not seen, found or touched, and runs no actions.
class StencilClip : public Node {
public:
    explicit StencilClip(Ref<Node> stencil = create<Node>()) : stencil_(std::move(stencil)) {}

    Node& stencil() const { return *stencil_; }

    void setInverted(bool inverted) { inverted_ = inverted; }
    /// Below 1, only the stencil's pixels whose alpha is above the threshold count. At 1, the default, all do.
    float alphaThreshold() const { return alphaThreshold_; }
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

protected:
    void drawSubtree(Renderer& renderer, const DrawState& own, const DrawState& forChildren) override;

private:
    Ref<Node> stencil_;
    float alphaThreshold_ = 1;
    bool inverted_ = false;
};

}  // namespace reef
