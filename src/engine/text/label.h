#pragma once

#include <memory>

#include "engine/scene/node.h"
#include "engine/text/text_display.h"
#include "engine/text/text_layout.h"

namespace reef {

class TextPainter;

/// A text in an outline font, anchored at its centre. Its size is that of its box, and follows the text on a side that
/// the box leaves open. The node's colour tints the letters and their effects alike.
class Label : public Node, public TextDisplay {
public:
    explicit Label(std::string_view text = {}, TextStyle style = {}, TextBox box = {});
    ~Label() override;

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    const TextStyle& style() const { return style_; }
    void setStyle(TextStyle style);
    void setFontSize(float size);
    void setTextColor(Color color);

    const TextBox& box() const { return box_; }
    void setBox(const TextBox& box);

    /// What the lines take, whatever the box.
    Size textSize() const { return layout_.textSize; }
    const TextLayout& layout() const { return layout_; }

    /// Rasterises the glyphs of `characters` in the label's style as `TextPainter::rasteriseAhead` does.
    void rasteriseAhead(std::string_view characters, Vec2 scale, Vec2 window) const;

    std::string shownText() const override { return text_; }
    bool overflows() const override { return !text_.empty() && layout_.overflows(); }
    float letterSize() const override { return text_.empty() ? 0 : layout_.fontSize; }
    std::vector<std::size_t> wrapPoints() const override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void layOut();

    std::string text_;
    TextStyle style_;
    TextBox box_;
    TextLayout layout_;
    std::unique_ptr<TextPainter> painter_;
};

}  // namespace reef
