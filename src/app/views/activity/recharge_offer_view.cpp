/*
 * Looks up one gold offer, wires the two buttons that the caller names, and logs the opening,
 * buying and closing steps until onExit() sends them.
 */
#include "app/views/activity/recharge_offer_view.h"

#include "app/controllers/shop_ctrl.h"
#include "app/utils/table.h"
#include "engine/ui/button.h"

namespace reef {

using Step = BuriedConst::first_recharge;

// The button names are kept as views, so the caller's text must outlive this object, as string
// literals do.
RechargeOfferView::RechargeOfferView(std::string_view layoutName, int offerId, Buttons buttons)
    : ViewBase(layoutName),
      offer_(_CONFIG<ShopGoldRow>().at(offerId)),
      buttons_(buttons),
      steps_(makeController<BuriedCtrl>(BuriedConst::idList::FIRST_RECHARGE)) {}

void RechargeOfferView::onCreate() {
    updateLayoutSize();
    enableMask(true);
    record(Step::CLICK_ICON);
    child<Button>(buttons_.buy).onTap([this] {
        record(Step::RECHARGE);
        ShopCtrl::payForOffer(ShopConst::Tab::GOLD, offer_);
    });
    child<Button>(buttons_.close).onTap([this] {
        record(Step::CLOSE);
        close();
    });
}

void RechargeOfferView::onExit() {
    steps_->behaviorRecord();
    ViewBase::onExit();
}

void RechargeOfferView::record(int step) const {
    steps_->getModel().setDataByIdAndVal(step);
}

}  // namespace reef
