#pragma once

#include "engine/ui/skin.h"
#include "engine/ui/text_field.h"

namespace reef {

/// A text field of a set size, with a margin at its sides and, if wanted, a nine-slice picture behind it.
class EditBox : public TextField {
public:
    static constexpr Size DEFAULT_SIZE{100, 40};

    explicit EditBox(Size size = DEFAULT_SIZE, TextStyle style = {});

    void setBackground(std::string_view image, Slice slice = Rect{});

protected:
    Ref<Widget> createCopy() const override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Skin background_;
};

}  // namespace reef
