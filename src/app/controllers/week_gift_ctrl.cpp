#include "app/controllers/week_gift_ctrl.h"

#include "app/controllers/activity_ctrl.h"
#include "app/controllers/guide_ctrl.h"
#include "app/controllers/on_success.h"
#include "app/controllers/pay/pay_roads.h"
#include "app/controllers/sdk_facade.h"
#include "app/controllers/shop_ctrl.h"
#include "app/my_app.h"
#include "app/protocol/role.h"
#include "app/protocol/shop.h"
#include "engine/system/device.h"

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

void WeekGiftCtrl::buy(int shopIndex) {
    const Platform platform = device().platform();
    const ShopVipRow* pack = WeekGiftModel::getItemInfoById(shopIndex);
    if ((platform != Platform::Android && platform != Platform::Ios) || pack == nullptr) return;
    HttpParams order = PayRoads::payInfoOf(shopIndex);
    order["method"] = "addOrderInfoLog";
    request(std::move(order), [pack](const Json& reply) {
        if (app->cdnStatus) sdk()->pay(ShopCtrl::payParamsOf(*pack, reply));
    });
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
