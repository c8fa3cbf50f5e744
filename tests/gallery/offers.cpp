#include "gallery/gallery.h"

namespace reef::test {
namespace {

void openOffer(Game& game, const ViewKey& key) {
    game.startConnected();
    viewManager->showView(key);
}

const GalleryEntry firstRecharge{FIRST_RECHARGE_VIEW, [](Game& game) { openOffer(game, FIRST_RECHARGE_VIEW); }};
const GalleryEntry monthCard{MONTH_CARD_VIEW, [](Game& game) { openOffer(game, MONTH_CARD_VIEW); }};
const GalleryEntry luckyGift{LUCKY_GIFT_VIEW, [](Game& game) { openOffer(game, LUCKY_GIFT_VIEW); }};

}  // namespace
}  // namespace reef::test
