#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace reef {

/// The font of every text that names no other.
inline constexpr std::string_view STANDARD_FONT = "ui/ccyt.ttf";
inline constexpr float STANDARD_FONT_SIZE = 22;

enum class HAlign { left, center, right };
enum class VAlign { top, center, bottom };

/// The part of the spare room that lies before the text: 0, a half or 1.
constexpr float shareBefore(HAlign align) {
    return align == HAlign::left ? 0 : align == HAlign::center ? 0.5f : 1;
}
constexpr float shareBefore(VAlign align) {
    return align == VAlign::top ? 0 : align == VAlign::center ? 0.5f : 1;
}

struct TextOutline {
    Color color;
    float width = 1;
};

struct TextShadow {
    Color color;
    Vec2 offset{2, -2};
    float blur = 0;
};

/// How letters look. Lengths are in points. Outline, shadow and glow lie around the letters and take no room.
struct TextStyle {
    std::string font{STANDARD_FONT};
    float size = STANDARD_FONT_SIZE;
    Color color{255, 255, 255, 255};
    bool bold = false;
    std::optional<TextOutline> outline;
    std::optional<TextShadow> shadow;
    std::optional<Color> glow;
};

/// The room that a text is set in. A side of 0 follows the text.
struct TextBox {
    Size size;
    HAlign hAlign = HAlign::left;
    VAlign vAlign = VAlign::top;
    /// Whether lines break at the box's width. They always break at '\n'.
    bool wrap = true;
    /// Whether the letters get smaller until the text fits.
    bool shrinkToFit = false;
    /// Extra points between two lines.
    float lineSpacing = 0;
};

}  // namespace reef
