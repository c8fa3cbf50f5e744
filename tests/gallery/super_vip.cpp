/*
 * Puts the two SUPER_VIP views into the gallery, each opened for a recorded role and given a short
 * wait to come in.
 */
#include "gallery/gallery.h"
#include "support/role_record.h"

namespace reef::test {
namespace {

void openVip(Game& game, const ViewKey& key) {
    startWithRecord(game);
    viewManager->showView(key);
    game.player.wait(0.5);
}

const GalleryEntry service{SUPER_VIP, [](Game& game) { openVip(game, SUPER_VIP); }};
const GalleryEntry form{SUPER_VIP_CONCAT, [](Game& game) { openVip(game, SUPER_VIP_CONCAT); }};

}  // namespace
}  // namespace reef::test
