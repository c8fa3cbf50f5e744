/*
 * Hangs a guide bubble by the middle of its upper edge at a target plus the tip's offset, sets the
 * words in it and, for a tip with a time limit, lets it fade and remove itself.
 */
#include "app/views/catch_fish/icons/tip_bubble.h"

#include "app/controllers/login_ctrl.h"
#include "app/utils/lang.h"
#include "app/utils/review_mode.h"
#include "app/views/common_view/html_label.h"
#include "engine/actions/actions.h"

namespace reef {
namespace {

constexpr float FONT_SIZE = 14;
constexpr float MARGINS = 10;
constexpr float WORDS_Y = 28;
constexpr float FLIPPED_WORDS_Y = 25;
constexpr float FADE_SECONDS = 0.5f;

constexpr int LEFT_SEAT = 4;
constexpr Vec2 CARD_TIP_OFFSET{60, 30};
constexpr float CARD_TIP_SECONDS = 10;

}  // namespace

bool TipBubble::isWanted() {
    return !isUnderReview() && modelOf<LoginCtrl>().isNewRole();
}

TipBubble::TipBubble(IconTip tip, Vec2 target) : ImageView("guide/guide_bubble.png"), tip_(std::move(tip)) {
    setPosition(target + tip_.offset);
}

Ref<TipBubble> TipBubble::forCardPanel(const Node& cardPanel, int seatIndex, const Node& parent) {
    // The sign mirrors both the picture and the offset. In an unscaled panel 200 wide the bubble
    // comes to x = 200 + (60 - 200) = 60, and for the left seat to 0 + 140 = 140, which is as far
    // from the opposite end.
    const float side = seatIndex == LEFT_SEAT ? -1 : 1;
    const IconTip tip{.flip = {side, -1},
                      .content = _LANG("FIGHT_CARD_TIP"),
                      .offset = {side * (CARD_TIP_OFFSET.x - cardPanel.size().width), CARD_TIP_OFFSET.y},
                      .isRemove = CARD_TIP_SECONDS};
    // The offset counts from the panel's end at the edge of the screen.
    const Vec2 outerEnd{side > 0 ? cardPanel.size().width : 0, cardPanel.size().height / 2};
    return create<TipBubble>(tip, parent.toLocal(cardPanel.toWorld(outerEnd)));
}

void TipBubble::onCreate() {
    setName("pnlTip");
    setAnchor({0.5f, 1});
    setScale(tip_.flip);
    HTMLLabel& words = add<HTMLLabel>(HTMLLabelParams{
        .text = tip_.content, .fontSize = FONT_SIZE, .textWidth = size().width - MARGINS, .align = HAlign::center});
    words.setName("txtTip");
    // The same factors again undo the bubble's own flip, as -1 * -1 = 1. This works for 1 and -1
    // only: a factor of 0.5 would leave the words at 0.25.
    words.setScale(tip_.flip);
    words.setPosition(size().width / 2, tip_.flip.y < 0 ? FLIPPED_WORDS_Y : WORDS_Y);
    if (tip_.isRemove)
        runAction(act::sequence({act::delay(*tip_.isRemove), act::fadeOut(FADE_SECONDS), act::remove()}));
}

}  // namespace reef
