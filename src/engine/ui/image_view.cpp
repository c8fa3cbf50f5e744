#include "engine/ui/image_view.h"

#include <algorithm>

#include "engine/render/drawing.h"

namespace reef {

ImageView::ImageView(std::string_view image, Slice slice) : skin_(image, slice) {
    fitContent();
}

void ImageView::setImage(std::string_view image) {
    skin_ = Skin(image, skin_.slice());
    fitContent();
}

void ImageView::setSlice(Slice slice) {
    skin_ = Skin(skin_.name(), slice);
    fitContent();
}

Ref<Widget> ImageView::createCopy() const {
    const auto copy = create<ImageView>();
    copy->skin_ = skin_;
    copy->keepsShape_ = keepsShape_;
    copy->blend_ = blend_;
    return copy;
}

Size ImageView::measure(Size fixed) {
    const Size own = skin_.size();
    if (skin_.slice() || own.width <= 0 || own.height <= 0 || fixed == Size{}) return sizeOr(fixed, own);
    return sizeOr(fixed, own * (fixed.width > 0 ? fixed.width / own.width : fixed.height / own.height));
}

void ImageView::draw(Renderer& renderer, const DrawState& state) {
    if (skin_.isEmpty()) return;
    Size shown = size();
    if (keepsShape_) {
        const Size own = skin_.size();
        shown = own * std::min(shown.width / own.width, shown.height / own.height);
    }
    const Vec2 corner = size().center() - shown.center();
    Brush paint = brush(state);
    paint.blend = blend_;
    skin_.draw(renderer, paint, {corner.x, corner.y, shown.width, shown.height});
}

}  // namespace reef
