#include "server/draws.h"
#include "gallery/gallery.h"

namespace reef::test {
namespace {

void seedPrizes(Game& game, const std::string& draw) {
    auto& draws = game.server.feature<server::Draws>();
    for (const char* prize : {"50 Phone Credit", "100 Gift Card", "Reef Explorer Tablet 256 GB", "500 Gift Card"}) {
        draws.recordPrize(draw, game.role().id, prize);
    }
}

const GalleryEntry luckyBagPrizes{LUCKY_BAG_RECORD, [](Game& game) {
                                      seedPrizes(game, "lucky_bag");
                                      game.startConnected();
                                      viewManager->showView(LUCKY_BAG_RECORD);
                                  }};
const GalleryEntry noLuckyBagPrizes{LUCKY_BAG_RECORD, "empty", [](Game& game) {
                                        game.startConnected();
                                        viewManager->showView(LUCKY_BAG_RECORD);
                                    }};

}  // namespace
}  // namespace reef::test
