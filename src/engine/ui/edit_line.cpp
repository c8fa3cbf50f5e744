#include "engine/ui/edit_line.h"

#include <algorithm>
#include <numeric>

#include "engine/base/strings.h"

namespace reef {
namespace {

constexpr float CARET_WIDTH = 2;
constexpr float UNDERLINE_HEIGHT = 1.5f;
constexpr Color SELECTION_COLOR{64, 156, 255, 150};

Brush dipped(Brush brush, Color color) {
    brush.color = color.withAlpha(scaleChannel(color.a, brush.color.a));
    return brush;
}

}  // namespace

void EditLine::setContent(Content content, TextStyle style) {
    content_ = std::move(content);
    std::ranges::replace(content_.text, U'\n', U' ');
    style_ = std::move(style);
    layout_ = layOutText(encodeUtf8(content_.text), style_);
    painter_.invalidate();

    const std::vector<float> advances = layout_.font->advances(content_.text, style_.size, style_.bold);
    edges_.assign(1, 0);
    std::partial_sum(advances.begin(), advances.end(), std::back_inserter(edges_));
}

Size EditLine::size() const {
    return {edges_.back() + CARET_WIDTH, layout_.size.height};
}

void EditLine::setArea(const Rect& area, HAlign align) {
    area_ = area;
    const float room = area_.width - CARET_WIDTH;
    const float spare = room - edges_.back();
    if (spare >= 0 || !content_.caret) {
        shift_ = std::max(spare, 0.f) * shareBefore(align);
        return;
    }
    const float caret = edges_.at(*content_.caret);
    shift_ = std::min(std::max({shift_, spare, -caret}), std::min(room - caret, 0.f));
}

void EditLine::draw(Renderer& renderer, const Brush& brush, std::optional<Color> caretColor) {
    // Clipping breaks the batch, so a text that fits goes without.
    std::optional<ScissorScope> clip;
    if (overflows()) clip.emplace(renderer, brush.world, area_);

    if (const Rect selected = areaOf(content_.selection); selected.width > 0) {
        fillRect(renderer, dipped(brush, SELECTION_COLOR), selected);
    }
    const Vec2 start = areaOf({}).origin();
    Brush textBrush = brush;
    textBrush.world = brush.world * Affine{.tx = start.x, .ty = start.y};
    painter_.draw(renderer, textBrush, layout_, style_);

    if (Rect underline = areaOf(content_.composition); underline.width > 0) {
        underline.height = UNDERLINE_HEIGHT;
        fillRect(renderer, dipped(brush, style_.color), underline);
    }
    if (caretColor) fillRect(renderer, dipped(brush, *caretColor), caretArea());
}

size_t EditLine::positionAt(float x) const {
    const auto distanceTo = [target = x - area_.x - shift_](float edge) { return std::abs(edge - target); };
    return static_cast<size_t>(std::ranges::min_element(edges_, {}, distanceTo) - edges_.begin());
}

Rect EditLine::caretArea() const {
    const size_t caret = content_.caret.value_or(0);
    Rect area = areaOf({caret, caret});
    area.width = CARET_WIDTH;
    return area;
}

Rect EditLine::areaOf(Range range) const {
    const float height = layout_.size.height;
    return {area_.x + shift_ + edges_.at(range.begin), area_.center().y - height / 2,
            edges_.at(range.end) - edges_.at(range.begin), height};
}

}  // namespace reef
