#include "app/models/update/update_script.h"

#include "app/models/update/update_model.h"
#include "app/views/view_manager.h"
#include "utils/update_manager/manifest.h"

namespace reef {
namespace {

/// A "lastVersion" up to this one says that the package itself has to be replaced.
constexpr int LAST_OUTDATED_VERSION = 119;
constexpr int ABOVE_THE_LOGIN_VIEW = 1;

}  // namespace

void runUpdateScript() {
    if (const auto manifest = Manifest::installed()) {
        manifest->addSearchPaths(app->WRITABLE_PATH);
        const std::string lastVersion = manifest->text("lastVersion");
        if (!lastVersion.empty() && versionTransformToNumber(lastVersion) <= LAST_OUTDATED_VERSION) {
            viewManager->showView(UPDATE_NEW_VIEW, UpdateNewParams{manifest->text("downloadUrl")})
                .setLocalZOrder(ABOVE_THE_LOGIN_VIEW);
        }
    }
    viewManager->showView(LOGIN_VIEW);
}

}  // namespace reef
