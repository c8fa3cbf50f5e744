/*
 * Fills the node's bounds with its colour, faded by the node's opacity alone, since `brushOf`
 * replaces the colour's alpha.
 */
#include "engine/scene/color_panel.h"

#include "engine/scene/brush.h"

namespace reef {

ColorPanel::ColorPanel(Color color, Size size) {
    Node::setColor(color.withAlpha(OPAQUE));
    setOpacity(color.a);
    setSize(size);
}

void ColorPanel::draw(Renderer& renderer, const DrawState& state) {
    fillRect(renderer, brushOf(*this, state), localBounds());
}

}  // namespace reef
