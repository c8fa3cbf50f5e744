/*
 * Draws a named picture over an area, or only a part of that area. The constructor looks the frame
 * up once, and drawing and measuring then use the kept pointer. Whether a slice is set decides how
 * both draw methods work.
 */
#include "engine/ui/skin.h"

#include <algorithm>

#include "engine/render/drawing.h"

namespace reef {
namespace {

Rect partOf(const Rect& whole, const Rect& fractions) {
    return {whole.x + whole.width * fractions.x, whole.y + whole.height * fractions.y, whole.width * fractions.width,
            whole.height * fractions.height};
}

/// A bar that is shorter than it is thick would lose its round ends, so it is lengthened within the whole.
Rect withRoomForEnds(Rect part, const Rect& whole) {
    // On a 200 by 20 bar, a part 10 wide becomes 20 wide; if it began at 195, it moves back to 180
    // to end at the bar's edge.
    const float thickness = std::min(whole.width, whole.height);
    part.width = std::max(part.width, thickness);
    part.height = std::max(part.height, thickness);
    part.x = std::min(part.x, whole.right() - part.width);
    return part;
}

}  // namespace

Skin::Skin(std::string_view image, Slice slice) : name_(image), frame_(findImage(image)), slice_(slice) {}

Size Skin::size() const {
    return frame_ ? frame_->size : Size{};
}

void Skin::draw(Renderer& renderer, const Brush& brush, const Rect& area) const {
    if (!frame_) return;
    if (slice_) {
        drawNineSlice(renderer, brush, *frame_, *slice_, area);
    } else {
        drawFrame(renderer, brush, *frame_, area);
    }
}

void Skin::drawPart(Renderer& renderer, const Brush& brush, const Rect& area, const Rect& part) const {
    if (!frame_ || part.width <= 0 || part.height <= 0) return;
    if (slice_) {
        draw(renderer, brush, withRoomForEnds(partOf(area, part), area));
    } else {
        // The same fractions cut the picture and the area, so a half-filled bar shows half of the
        // picture at its usual scale.
        drawFramePart(renderer, brush, *frame_, partOf({0, 0, size().width, size().height}, part), partOf(area, part));
    }
}

}  // namespace reef
