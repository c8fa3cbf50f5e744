#include "app/controllers/game/game_res.h"
#include "gallery/gallery.h"

namespace reef::test {
namespace {

/// A loader that never starts, so that the picture stays at one moment.
void showPreload(Game& game) {
    game.startConnected();
    GameRes resources;
    viewManager->showView(GAME_LOADING_VIEW, GameLoadingParams{&resources.getLoader()});
    resources.getLoader().events().dispatchEvent(Loader::EVENT_PROGRESS, LoadProgress{.total = 52, .left = 19});
}

const GalleryEntry preload{GAME_LOADING_VIEW, showPreload};

}  // namespace
}  // namespace reef::test
