/*
 * Takes a purchase from the choice of payment to the news that the charge went through. `buy`
 * leads to Google payment or to a chooser view, and `addOrderInfoLog` gets an order from the
 * server and joins it with the shop row into `PayParams`. The shop model and the first-charge
 * state are updated later, when the `handleChargeSuccess` push arrives. The plain queries write
 * their answers into the model on success.
 */
#include "app/controllers/shop_ctrl.h"

#include <algorithm>

#include "app/controllers/activity_ctrl.h"
#include "app/controllers/guide_ctrl.h"
#include "app/controllers/login_ctrl.h"
#include "app/controllers/on_success.h"
#include "app/controllers/pay/pay_for_appstore.h"
#include "app/controllers/pay/pay_roads.h"
#include "app/controllers/role_ctrl.h"
#include "app/controllers/sdk_facade.h"
#include "app/global.h"
#include "app/my_app.h"
#include "app/protocol/role.h"
#include "app/protocol/shop.h"
#include "app/utils/lang.h"
#include "engine/base/error.h"

namespace reef {
namespace {

constexpr int SMALL_FIRST_CHARGE_PACK = 501;
constexpr int FEN_PER_YUAN = 100;
constexpr double APP_STORE_OVERLAY_SECONDS = 3;
/// The channels of the Google Play build that are paid the Indonesian way.
constexpr int INDONESIAN_CHANNELS[] = {30008, 30009};

const ControllerRegistration<ShopCtrl> registration;

// Setting the flag keeps later charge pushes from coming here again.
void noteFirstCharge() {
    controller<GuideCtrl>()->triggerChangeGun();
    modelOf<ActivityCtrl>().setFirstCharge(true);
}

}  // namespace

PayParams ShopCtrl::payParamsOf(const ShopRow& item, const Json& order) {
    const LoginModel& login = modelOf<LoginCtrl>();
    const RoleModel& role = modelOf<RoleCtrl>();
    // The row's price is multiplied into fen: 6 becomes 600. Widening first matters for large
    // prices, as 30,000,000 would become 3,000,000,000, which does not fit in a signed 32-bit
    // integer. Without a chosen server the id is 0 and the name empty.
    return {.productId = item.id,
            .productName = item.name,
            .productDesc = item.desc1,
            .price = std::int64_t{item.price} * FEN_PER_YUAN,
            .serverId = login.getServerId().value_or(0),
            .serverName = login.getServerName().value_or(""),
            .roleId = role.getRoleId(),
            .roleName = role.getNickName(),
            .extension = order["cpOrderId"].asString(),
            .auth_url = global().AUTH_API,
            .timestamp = order["timestamp"].asString()};
}

void ShopCtrl::onCreate() {
    addEvent(M_Role.handleChargeSuccess, withBody([this](const auto& charge) { handleChargeSuccess(charge); }));
}

void ShopCtrl::getShopInfo() {
    request(M_Shop.getGiftShopInfo, onSuccess([this](const auto& packs) { getModel().setShopInfo(packs); }));
}

void ShopCtrl::getMonthCardDays() {
    request(M_Shop.getMonthCardDays, onSuccess([this](int days) { getModel().setMonthCardDays(days); }));
}

void ShopCtrl::getGiftInfoList() {
    request(M_Shop.getGiftInfoList, 0, onSuccess([this](const auto& info) { getModel().setGifInfoList(info); }));
}

void ShopCtrl::buy(ShopConst::Tab type, int id) {
    const Global& settings = global();
    // An unset channel reads as 0, which is not in the list. On a Google build, 30008 thus gets
    // the Indonesian chooser, while a channel outside the list goes straight to Google payment.
    const bool isIndonesianChannel = std::ranges::count(INDONESIAN_CHANNELS, settings.CHANNEL_ID.value_or(0)) > 0;
    if (settings.isGoogle() && !isIndonesianChannel) return PayRoads::buyForGooglePay(OrderInfo{type, id});
    viewManager->showView(settings.isGoogle() || settings.isYinni() ? PAY_MORE_CHOOSE_YINNI : PAY_MORE_CHOOSE,
                          OrderInfo{type, id});
}

void ShopCtrl::addOrderInfoLog(ShopConst::Tab itype, int id, std::function<void(const PayParams&)> callback) {
    const ShopRow* item = getModel().findItem(itype, id);
    // Checked before the request, so that no order is asked for an unknown id.
    if (item == nullptr) fail("the shop has no item {}", id);
    HttpParams payInfo = PayRoads::payInfoOf(id);
    payInfo["method"] = "aliPrepay";
    request(std::move(payInfo), [item, callback = std::move(callback)](const Json& order) {
        const PayParams params = payParamsOf(*item, order);
        // The callback comes first and runs whatever `cdnStatus` says; the flag decides only
        // whether the SDK is also asked to pay.
        if (callback) callback(params);
        if (app->cdnStatus) sdk()->pay(params);
    });
}

void ShopCtrl::payInAppStore(ShopConst::Tab itype, int id) {
    addOrderInfoLog(itype, id, [this](const PayParams& order) {
        // On the controller, so that the overlay goes even when the shop closes meanwhile.
        viewManager->showRequest();
        after(APP_STORE_OVERLAY_SECONDS, [] { viewManager->hideRequest(); });
        // The extension is the `cpOrderId` from the server's answer, put there by `payParamsOf`.
        payForAppstore::iosPay(order.productId, order.extension);
    });
}

void ShopCtrl::shopTest(int id) {
    // Unlike the charge push, this notes a first charge at every success, without looking at the
    // flag.
    request(M_Role.shopTest, id, onSuccess([] {
                viewManager->showTip(_LANG("SHOP_BUY_SUCCESS"));
                noteFirstCharge();
            }));
}

void ShopCtrl::handleChargeSuccess(const msg::role::ChargeSuccess& charge) {
    getModel().chargeSuccess(charge);
    const auto activity = controller<ActivityCtrl>();
    if (!global().isGoogle()) activity->getSmallChargeInfo();
    // With the flag unset, a charge for pack 501 leaves it unset, and the next charge for another
    // pack is still noted as the first.
    if (!activity->getModel().isFirstCharge() && charge.shopIndex != SMALL_FIRST_CHARGE_PACK) noteFirstCharge();
}

}  // namespace reef
