/*
 * Switches a holder between its spinner and its prize picture, with load trying the cache first
 * and asking the controller for a download only if that fails.
 */
#include "app/views/fund/prize_picture.h"

#include "app/controllers/fund_ctrl.h"
#include "engine/actions/actions.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/image_view.h"

namespace reef::prize_picture {
namespace {

constexpr float SECONDS_PER_TURN = 1;
constexpr int SPINNER_ACTION = 0x5e1;

}  // namespace

void reset(Node& holder) {
    holder.child("imgItem").setVisible(false);
    Node& spinner = holder.child("imgLoading");
    spinner.setVisible(true);
    // Stops the earlier turn by its tag; otherwise each reset would add another rotation and the
    // spinner would speed up.
    spinner.stopActions(SPINNER_ACTION);
    spinner.runAction(act::repeatForever(act::rotateBy(SECONDS_PER_TURN, 360)), SPINNER_ACTION);
}

bool show(Node& holder, const FundCtrl& ctrl, const std::string& md5) {
    if (!ctrl.checkMD5(md5)) return false;
    const std::string path = ctrl.SHOP_IMAGES_PATH + md5 + ".png";
    // Loaded before any node is changed, so a failure leaves the holder as it was and load can
    // fall back to reset.
    if (textures().tryLoad(path) == nullptr) return false;
    Node& spinner = holder.child("imgLoading");
    spinner.stopActions(SPINNER_ACTION);
    spinner.setVisible(false);
    auto& picture = holder.child<ImageView>("imgItem");
    picture.setImage(path);
    picture.setVisible(true);
    return true;
}

void load(Node& holder, FundCtrl& ctrl, std::optional<int> itemId, const std::string& image, const std::string& md5) {
    if (show(holder, ctrl, md5)) return;
    reset(holder);
    ctrl.downloadImage({.itemId = itemId, .image = image, .md5 = md5});
}

}  // namespace reef::prize_picture
