#pragma once

#include "engine/ui/skin.h"
#include "engine/ui/text.h"

namespace reef {

/// A picture to press, with a caption if it is given one. Pressed, it shrinks a little and shows its pressed picture or
/// darkens; not bright or disabled, it shows its disabled picture or turns grey.
class Button : public Widget {
public:
    static constexpr std::string_view CAPTION_NAME = "txtBtn";
    static constexpr float CAPTION_MARGIN = 12;

    explicit Button(std::string_view normal = {}, std::string_view pressed = {}, std::string_view disabled = {});

    const std::string& image() const { return normal_.name(); }
    /// Keeps the slice.
    void setImages(std::string_view normal, std::string_view pressed = {}, std::string_view disabled = {});
    void setSlice(Slice slice);

    /// The child that holds the caption. Where there is none, one is made: a centred line that shrinks to fit.
    Text& caption();
    void setCaption(std::string_view text) { caption().setText(text); }
    /// Makes this the caption, in place of any other.
    void setCaption(Ref<Text> caption, const Placement& placement);

protected:
    Ref<Widget> createCopy() const override;
    void onCopied(const Widget& original) override;
    Size measure(Size fixed) override { return sizeOr(fixed, normal_.size()); }
    void draw(Renderer& renderer, const DrawState& state) override;
    void drawSubtree(Renderer& renderer, const DrawState& own, const DrawState& forChildren) override;

private:
    Skin normal_;
    Skin pressed_;
    Skin disabled_;
    std::weak_ptr<Text> caption_;
};

}  // namespace reef
