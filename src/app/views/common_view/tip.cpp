/*
 * Builds a toast by measuring its text first and then sizing the strip behind it to fit.
 */
#include "app/views/common_view/tip.h"

#include <algorithm>

#include "app/views/common_view/html_label.h"
#include "engine/scene/nine_slice.h"

namespace reef {
namespace {

constexpr float FONT_SIZE = 22;
constexpr float MAX_TEXT_WIDTH = SCREEN_SIZE.width - 20;
constexpr Size PADDING{100, 10};
constexpr Size MIN_STRIP{280, 45};
constexpr std::uint8_t STRIP_OPACITY = 170;

}  // namespace

void Tip::onCreate() {
    auto label = create<HTMLLabel>(HTMLLabelParams{.text = text_, .fontSize = FONT_SIZE});
    // The first label has no width limit and tells the natural width. Only a text that is too wide
    // is laid out again, with wrapping.
    if (label->getContentWidth() > MAX_TEXT_WIDTH) {
        label = create<HTMLLabel>(HTMLLabelParams{.text = text_, .fontSize = FONT_SIZE, .textWidth = MAX_TEXT_WIDTH});
    }
    const Size text = label->size();
    textHeight_ = text.height;

    auto& strip = add<NineSlice>("common/box_9_bg.png", Rect{90, 18, 5, 5});
    strip.setName("strip");
    strip.setOpacity(STRIP_OPACITY);
    // A text of 100 by 20 would need 200 by 30, so the minimum of 280 by 45 holds; one 300 wide
    // gets a strip of 400.
    strip.setSize({std::max(text.width + PADDING.width, MIN_STRIP.width),
                   std::max(text.height + PADDING.height, MIN_STRIP.height)});
    addChild(std::move(label), 2).setAnchor(anchor::CENTER);
}

}  // namespace reef
