#pragma once

#include "engine/ui/skin.h"
#include "engine/ui/widget.h"

namespace reef {

struct CheckBoxImages {
    std::string box;
    /// Drawn over the box while it is selected, and scaled as the box is. With a slice it covers the box.
    std::string mark;
    /// In place of the two above; where one is left out, the usual picture is used, in grey when dimmed.
    std::string pressedBox;
    std::string disabledBox;
    std::string disabledMark;
    Slice slice;
};

/// A box that a tap selects and clears. It also serves as a tab, whose mark is the picture of the chosen state.
class CheckBox : public Widget {
public:
    explicit CheckBox(const CheckBoxImages& images = {});

    bool isSelected() const { return selected_; }
    /// Calls no handler.
    void setSelected(bool selected) { selected_ = selected; }
    /// Hears every change that the player makes, with the new state.
    void onChange(std::function<void(bool selected)> handler) { changeHandler_ = std::move(handler); }

protected:
    Ref<Widget> createCopy() const override;
    Size measure(Size fixed) override { return sizeOr(fixed, skins_.box.size()); }
    void onTouched(const Touch& touch) override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Skins {
        Skin box, mark, pressedBox, disabledBox, disabledMark;
    };

    Rect markArea(const Skin& mark) const;

    Skins skins_;
    bool selected_ = false;
    std::function<void(bool)> changeHandler_;
};

}  // namespace reef
