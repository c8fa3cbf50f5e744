/*
 * Puts the two update windows into the gallery, one halfway through a download and one offering a
 * new package.
 */
#include "app/controllers/update_ctrl.h"
#include "gallery/gallery.h"
#include "server/version_service.h"

namespace reef::test {
namespace {

void showDownload(Game& game) {
    // The reply is held back from the start, so it can't move the progress set below: 29 of 48
    // million, about 60 percent.
    game.server.web().replyTo("/cdnApi.php").withhold();
    game.startEmpty();
    viewManager->showView(UPDATE_VIEW);
    UpdateModel& progress = modelOf<UpdateCtrl>();
    progress.setUpdateType(UpdateModel::Type::assets);
    progress.setTotalSize(48'000'000);
    progress.setCurrentSize(29'000'000);
}

void showNewPackage(Game& game) {
    game.server.feature<server::VersionService>().additions.set("baseVersion", "1.2.0");
    game.launch();
    game.player.waitFor(UPDATE_NEW_VIEW);
}

const GalleryEntry download{UPDATE_VIEW, showDownload};
const GalleryEntry newPackage{UPDATE_NEW_VIEW, showNewPackage};

}  // namespace
}  // namespace reef::test
