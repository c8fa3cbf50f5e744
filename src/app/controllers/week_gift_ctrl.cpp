#include "app/controllers/week_gift_ctrl.h"

#include "app/controllers/activity_ctrl.h"
#include "app/controllers/guide_ctrl.h"
#include "app/controllers/on_success.h"
#include "app/protocol/role.h"
#include "app/protocol/shop.h"

namespace reef {
namespace {

/// Its charge is not the first charge.
constexpr int SMALL_FIRST_CHARGE_PACK = 501;

const ControllerRegistration<WeekGiftCtrl> registration;

}  // namespace

void WeekGiftCtrl::onCreate() {
    addEvent(M_Role.handleChargeSuccess, withBody([this](const auto& charge) { handleChargeSuccess(charge); }));
}

void WeekGiftCtrl::getGiftInfoList() {
    request(M_Shop.getGiftInfoList, 0, onSuccess([this](const auto& info) { getModel().setGifInfoList(info); }));
}

void WeekGiftCtrl::shopTest(int shopIndex) {
    request(M_Role.shopTest, shopIndex,
            onSuccess([this, shopIndex] { handleChargeSuccess({.shopIndex = shopIndex}); }));
}

void WeekGiftCtrl::handleChargeSuccess(const msg::role::ChargeSuccess& charge) {
    getModel().chargeSuccess(charge);
    if (charge.shopIndex == SMALL_FIRST_CHARGE_PACK) return;
    ActivityModel& activity = modelOf<ActivityCtrl>();
    if (!activity.isFirstCharge()) controller<GuideCtrl>()->triggerChangeGun();
    activity.setFirstCharge(true);
}

}  // namespace reef
