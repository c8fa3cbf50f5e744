#include "app/views/catch_fish/icons/tip_bubble.h"

#include "app/controllers/login_ctrl.h"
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

}  // namespace

bool TipBubble::isWanted() {
    return !isUnderReview() && modelOf<LoginCtrl>().isNewRole();
}

TipBubble::TipBubble(IconTip tip, Vec2 target) : ImageView("guide/guide_bubble.png"), tip_(std::move(tip)) {
    setPosition(target + tip_.offset);
}

void TipBubble::onCreate() {
    setName("pnlTip");
    setAnchor({0.5f, 1});
    setScale(tip_.flip);
    HTMLLabel& words = add<HTMLLabel>(HTMLLabelParams{
        .text = tip_.content, .fontSize = FONT_SIZE, .textWidth = size().width - MARGINS, .align = HAlign::center});
    words.setName("txtTip");
    words.setScale(tip_.flip);
    words.setPosition(size().width / 2, tip_.flip.y < 0 ? FLIPPED_WORDS_Y : WORDS_Y);
    if (tip_.isRemove)
        runAction(act::sequence({act::delay(*tip_.isRemove), act::fadeOut(FADE_SECONDS), act::remove()}));
}

}  // namespace reef
