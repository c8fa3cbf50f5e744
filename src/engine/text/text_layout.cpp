/*
 * Turns UTF-8 text into lines and glyph positions for a box. The decoded text is broken and
 * measured at one font size, then again at smaller sizes while it overflows a box that asks for
 * shrinking; glyphs are placed once the size is settled. Measuring leaves its sums in the layout,
 * where the overflow test and the placing read them.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/base/strings.h"
#include "engine/text/font_library.h"
#include "engine/text/line_breaker.h"

namespace reef {
namespace {

/// Below this nothing can be read, so a text that still does not fit is left to overflow.
constexpr float SMALLEST_SHRUNK_SIZE = 10;
constexpr float SHRINK_STEP = 0.5f;
constexpr float OVERFLOW_SLACK = 0.5f;

/// A text broken into lines at one font size.
struct Paragraph {
    std::vector<float> advances;
    std::vector<TextLine> lines;
};

float lineHeight(const TextLayout& layout) {
    return std::round(layout.font->lineHeight() * layout.fontSize);
}

/// Breaks the text at the layout's font size and fills in the layout's measures.
Paragraph measure(TextLayout& layout, std::u32string_view text, const TextStyle& style, const TextBox& box) {
    Paragraph paragraph{.advances = layout.font->advances(text, layout.fontSize, style.bold)};
    paragraph.lines = breakLines(text, paragraph.advances, box.wrap ? box.size.width : 0, fonts().joinedWords());
    layout.lineCount = static_cast<int>(paragraph.lines.size());
    // Spacing lies only between lines: three lines of 20 with a spacing of 4 take 3 * 24 - 4 = 68.
    // The maximum needs at least one line, which `breakLines` guarantees.
    layout.textSize = {std::ranges::max(paragraph.lines, {}, &TextLine::width).width,
                       layout.lineCount * (lineHeight(layout) + box.lineSpacing) - box.lineSpacing};
    // An open side takes the text's own measure, so it cannot overflow.
    layout.size = {box.size.width > 0 ? box.size.width : layout.textSize.width,
                   box.size.height > 0 ? box.size.height : layout.textSize.height};
    return paragraph;
}

void placeGlyphs(TextLayout& layout, std::u32string_view text, const Paragraph& paragraph, const TextBox& box) {
    // y grows upwards: a text 40 high, centred in 100, has its top at 100 - 60 * 0.5 = 70.
    const float top = layout.size.height - (layout.size.height - layout.textSize.height) * shareBefore(box.vAlign);
    float baseline = top - layout.font->ascent() * layout.fontSize;
    layout.glyphs.reserve(text.size());
    for (const TextLine& line : paragraph.lines) {
        float x = (layout.size.width - line.width) * shareBefore(box.hAlign);
        // The pen moves in the loop's own step, so a skipped blank still takes its width.
        for (size_t at = line.begin; at < line.end; x += paragraph.advances[at++]) {
            if (text[at] == U' ' || isControlCharacter(text[at])) continue;
            layout.glyphs.push_back({layout.font->glyph(text[at]), {x, baseline}, at});
        }
        baseline -= lineHeight(layout) + box.lineSpacing;
    }
}

}  // namespace

bool TextLayout::overflows() const {
    return textSize.width > size.width + OVERFLOW_SLACK || textSize.height > size.height + OVERFLOW_SLACK;
}

TextLayout layOutText(std::string_view text, const TextStyle& style, const TextBox& box) {
    const std::u32string characters = decodeUtf8(text);
    TextLayout layout{.font = &fonts().font(style.font), .fontSize = style.size};
    Paragraph paragraph = measure(layout, characters, style, box);
    // Lines are broken anew at each size, since smaller letters may need fewer of them. From 10.2
    // the size goes to 9.7 and stops.
    while (box.shrinkToFit && layout.overflows() && layout.fontSize > SMALLEST_SHRUNK_SIZE) {
        layout.fontSize -= SHRINK_STEP;
        paragraph = measure(layout, characters, style, box);
    }
    placeGlyphs(layout, characters, paragraph, box);
    layout.lines = std::move(paragraph.lines);
    return layout;
}

}  // namespace reef
