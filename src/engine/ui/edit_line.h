#pragma once

#include <optional>
#include <vector>

#include "engine/scene/node.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_painter.h"

namespace reef {

/// The picture of a line that is being edited: its text, cut off at the sides and scrolled to keep the caret in view,
/// with the selection behind it and a line under what an input method is still composing.
class EditLine {
public:
    struct Range {
        size_t begin = 0;
        size_t end = 0;
    };

    struct Content {
        std::u32string text;
        Range selection;
        Range composition;
        /// None while nobody is typing; the line then shows its beginning.
        std::optional<size_t> caret;
    };

    /// To be followed by `setArea`.
    void setContent(Content content, TextStyle style);
    /// What the whole text and a caret behind it need.
    Size size() const;
    /// Where the line is shown, in its owner's space.
    void setArea(const Rect& area, HAlign align);
    void draw(Renderer& renderer, const Brush& brush, std::optional<Color> caretColor);

    /// The position between two characters that lies nearest to `x`.
    size_t positionAt(float x) const;
    Rect caretArea() const;
    bool overflows() const { return edges_.back() > area_.width; }

private:
    Rect areaOf(Range range) const;

    Content content_;
    TextStyle style_;
    Rect area_;
    TextLayout layout_;
    TextPainter painter_;
    /// How far each position lies from the start of the text.
    std::vector<float> edges_{0};
    /// From the area's left side to the start of the text; negative when scrolled.
    float shift_ = 0;
};

}  // namespace reef
