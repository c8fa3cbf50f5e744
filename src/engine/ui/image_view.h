#pragma once

#include "engine/render/quad.h"
#include "engine/ui/skin.h"
#include "engine/ui/widget.h"

namespace reef {

/// A picture. It has the picture's size unless given one; with one side given, an unsliced picture keeps its shape.
class ImageView : public Widget {
public:
    explicit ImageView(std::string_view image = {}, Slice slice = {});

    const std::string& image() const { return skin_.name(); }
    /// Keeps the slice.
    void setImage(std::string_view image);
    void setSlice(Slice slice);
    /// Shows the whole picture, undistorted and centred, as large as the widget allows.
    void setKeepsShape(bool keeps) { keepsShape_ = keeps; }
    void setBlendMode(BlendMode blend) { blend_ = blend; }

protected:
    Ref<Widget> createCopy() const override;
    Size measure(Size fixed) override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Skin skin_;
    bool keepsShape_ = false;
    BlendMode blend_ = BlendMode::normal;
};

}  // namespace reef
