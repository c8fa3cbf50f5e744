#pragma once

#include "engine/text/text_display.h"
#include "engine/text/text_style.h"
#include "engine/ui/widget.h"

namespace reef {

class Label;

/// Plain words. The widget is as large as they are unless given a size, which then is the box that they are set in.
class Text : public Widget, public TextDisplay {
public:
    explicit Text(std::string_view text = {}, TextStyle style = {});

    const std::string& text() const;
    void setText(std::string_view text);
    const TextStyle& style() const;
    void setStyle(TextStyle style);
    void setFontSize(float size);
    void setTextColor(Color color);
    void setOutline(Color color, float width = 1);
    void setShadow(const TextShadow& shadow);

    const TextBox& box() const;
    /// The box's size becomes the widget's fixed size.
    void setBox(const TextBox& box);
    /// Of the letters alone, whatever the box.
    Size textSize() const;

    /// Rasterises the glyphs that `characters` take at the size that the widget has on the screen now, so that the
    /// frame that first shows them in it does not: for the digits of a number that appears in a busy moment.
    void rasteriseAhead(std::string_view characters) const;

    std::string shownText() const override { return text(); }
    bool overflows() const override;
    float letterSize() const override;
    std::vector<std::size_t> wrapPoints() const override;

protected:
    Ref<Widget> createCopy() const override;
    Size measure(Size fixed) override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    /// No child, so that the widget's children are only those that its owner gave it.
    Ref<Label> label_;
};

}  // namespace reef
