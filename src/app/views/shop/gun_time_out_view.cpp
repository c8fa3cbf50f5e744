/*
 * Looks up the ended gun's shop row and fills one layout in either of two ways: a price and a
 * purchase, or a way to the view that row_->get names. The choice is made once in onCreate and
 * shared by caption, tip and tap handler, so they cannot disagree. The view closes by its close
 * button or when the role model reports the end of the same gun.
 */
#include <algorithm>

#include "app/controllers/role_ctrl.h"
#include "app/controllers/shop_ctrl.h"
#include "app/models/catalogues.h"
#include "app/utils/lang.h"
#include "app/utils/table.h"
#include "app/views/view_manager.h"
#include "app/views/view_registry.h"
#include "engine/actions/actions.h"
#include "engine/actions/easing.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"

namespace reef {
namespace {

constexpr float POP_SECONDS = .5F;

/// Tells the player that a timed gun has ended, and offers it for good, or the way to where it is won.
class GunTimeOutView : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "shop_buy_gun";

    explicit GunTimeOutView(const GunParams& params) : ViewBase(LAYOUT_NAME), gunId_(params.gunId) {}

private:
    void onCreate() override {
        enableMask(true);
        updateLayoutSize();
        listen(modelOf<RoleCtrl>(), RoleModel::EVENT_ACTIVITY_GUN_END, [this](int gunId) {
            // The event carries the id of whichever gun ended, so others are ignored.
            if (gunId == gunId_) close();
        });
        row_ = findShopGun(gunId_);
        // row_ is dereferenced without a check from here on, also in the buy handler, so a null
        // must not get past this line.
        if (row_ == nullptr) fail("gun {} is not sold in the shop", gunId_);

        child<Text>("txtTitle").setText(row_->name);
        auto& buy = child<Button>("btnBuy");
        // A row with get set is won elsewhere and not sold for a price.
        const bool buys = !row_->get;
        buy.setCaption(buys ? formatText(_LANG("SHOP_BUY_TIME_OUT_GUN_LABEL"), regionalPriceLabel(*row_))
                            : _LANG("SHOP_GET_LABEL"));
        child<Text>("txtTip").setText(_LANG(buys ? "SHOP_BUY_TIME_OUT_GUN_TIP" : "SHOP_GUN_TRY_END"));
        child<ImageView>("imgGun").setImage("icon/" + row_->icon + ".png");

        buy.onTap([this, buys] {
            // The view stays open after the purchase is started; nothing in this handler closes
            // it.
            if (buys) return ShopCtrl::buy(ShopConst::Tab::GUN, row_->id);
            viewManager->showView(row_->get->name);
        });
        child<Button>("btnClose").onTap([this] { close(); });
        openWithPop();
    }

    /// The buttons take touches once the pop is over.
    void openWithPop() {
        // Touches are off before the animation starts and come back in its last action, so a tap
        // cannot hit a button that is still growing. ease::backOut carries the scale a little past
        // 1 before it settles.
        for (const char* name : {"btnBuy", "btnClose"}) child<Button>(name).setTouchEnabled(false);
        auto& content = child("pnlContent");
        content.setScale(0);
        content.runAction(act::sequence({act::scaleTo(POP_SECONDS, 1, ease::backOut()), act::call([this] {
                                             for (const char* name : {"btnBuy", "btnClose"}) {
                                                 child<Button>(name).setTouchEnabled(true);
                                             }
                                         })}));
    }

    int gunId_;
    // Points at a catalogue row that the view does not own.
    const ShopGunRow* row_ = nullptr;
};

const ViewRegistration<GunTimeOutView, GunParams> registration{GUN_TIME_OUT};

}  // namespace
}  // namespace reef
