#include "engine/ui/check_box.h"

#include "engine/render/drawing.h"

namespace reef {
namespace {

constexpr float PRESS_SCALE = 0.96f;

const Skin& choose(bool wanted, const Skin& special, const Skin& usual) {
    return wanted && !special.isEmpty() ? special : usual;
}

}  // namespace

CheckBox::CheckBox(const CheckBoxImages& images)
    : skins_{Skin(images.box, images.slice), Skin(images.mark, images.slice), Skin(images.pressedBox, images.slice),
             Skin(images.disabledBox, images.slice), Skin(images.disabledMark, images.slice)} {
    setTouchEnabled(true);
    setPressScale(PRESS_SCALE);
    fitContent();
}

Ref<Widget> CheckBox::createCopy() const {
    const auto copy = create<CheckBox>();
    copy->skins_ = skins_;
    copy->selected_ = selected_;
    return copy;
}

void CheckBox::onTouched(const Touch& touch) {
    if (touch.phase != TouchPhase::ended) return;
    selected_ = !selected_;
    if (const auto handler = changeHandler_) handler(selected_);
}

Rect CheckBox::markArea(const Skin& mark) const {
    if (mark.slice() || skins_.box.isEmpty()) return localBounds();
    const Size box = skins_.box.size();
    const Size shown{mark.size().width * size().width / box.width, mark.size().height * size().height / box.height};
    const Vec2 corner = size().center() - shown.center();
    return {corner.x, corner.y, shown.width, shown.height};
}

void CheckBox::draw(Renderer& renderer, const DrawState& state) {
    const Skin& box = choose(isDimmed(), skins_.disabledBox, choose(isHighlighted(), skins_.pressedBox, skins_.box));
    box.draw(renderer, brush(state), localBounds());
    const Skin& mark = choose(isDimmed(), skins_.disabledMark, skins_.mark);
    if (selected_) mark.draw(renderer, brush(state), markArea(mark));
}

}  // namespace reef
