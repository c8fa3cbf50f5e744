#include "engine/ui/edit_box.h"

#include "engine/render/drawing.h"

namespace reef {
namespace {

constexpr float BARE_INSET = 5;
/// Clears the rounded rim of a background.
constexpr float FRAMED_INSET = 12;

}  // namespace

EditBox::EditBox(Size size, TextStyle style) : TextField(std::move(style)) {
    setInset(BARE_INSET);
    setSize(size);
}

void EditBox::setBackground(std::string_view image, Slice slice) {
    background_ = Skin(image, slice);
    setInset(background_.isEmpty() ? BARE_INSET : FRAMED_INSET);
}

Ref<Widget> EditBox::createCopy() const {
    const auto copy = create<EditBox>();
    copySettingsTo(*copy);
    copy->background_ = background_;
    return copy;
}

void EditBox::draw(Renderer& renderer, const DrawState& state) {
    background_.draw(renderer, brush(state), localBounds());
    TextField::draw(renderer, state);
}

}  // namespace reef
