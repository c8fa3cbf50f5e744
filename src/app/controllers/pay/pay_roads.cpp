/*
 * Builds an order record, sends it through an HTTP controller and checks the reply before it
 * reaches a native pay channel or the browser. payInfoOf() comes first, then the road's method is
 * filled in and send() posts the record. payWithGooglePlay() does those last two steps itself and
 * starts the purchase from the reply.
 */
#include "app/controllers/pay/pay_roads.h"

#include <fmt/format.h>

#include "app/controllers/login_ctrl.h"
#include "app/controllers/pay/native_pay.h"
#include "app/controllers/role_ctrl.h"
#include "app/global.h"
#include "app/models/pay/pay_tables.h"
#include "app/utils/table.h"
#include "engine/system/device.h"

namespace reef {
namespace {

constexpr int GOOGLE_PLAY_PAY_TYPE = 5;

bool isAndroid() {
    return device().platform() == Platform::Android;
}

/// Ends the road for a reply that is absent, empty or no path.
std::optional<std::string> pathOf(const Json& data) {
    // The type is tested before the text, so null or an object ends here too. The path is joined
    // to AUTH_API without a slash being added.
    if (!data.isString() || data.asString().empty()) return std::nullopt;
    return global().AUTH_API + data.asString();
}

void onGooglePlayOrder(const Json& data, int roleId) {
    const std::string orderId = data["cpOrderId"].asString();
    const int itemId = data["itemId"].asInt();
    const PayPointRow* point = _CONFIG<PayPointRow>().find(itemId);
    // The null test also protects the use of the pay point's row below, as an unknown item has
    // none.
    if (orderId.empty() || point == nullptr || !isAndroid()) return;
    const std::string billingId = global().PACKAGE_NAME + "." + point->googlePayPoint;
    // The query ends with an ampersand, so more parameters can follow directly: role 7 and item 3
    // give roleId=7&itemId=3& at the end.
    const std::string callbackUrl =
        global().AUTH_API + fmt::format("/pay/gppay/payCallback.php?roleId={}&itemId={}&", roleId, itemId);
    PayHelper::googlePay(billingId, callbackUrl, orderId);
}

}  // namespace

HttpParams PayRoads::payInfoOf(int itemId) {
    const LoginModel& login = modelOf<LoginCtrl>();
    // The method is a blank for the caller to fill in, and a login without a server id sends 0.
    return {{"method", ""},
            {"itemId", itemId},
            {"roleId", modelOf<RoleCtrl>().getRoleId()},
            {"roleLevel", 1},
            {"serverId", login.getServerId().value_or(0)},
            {"accounts", login.getAccountName()},
            {"url", global().AUTH_URL},
            {"os", std::string(platformName(device().platform()))}};
}

void PayRoads::send(const HttpParams& payInfo, HttpCtrl::Callback onOrder, const Guard& guard) {
    // A given guard wraps the callback before it is handed over, so the guard decides whether a
    // late reply still has an effect.
    makeController<HttpCtrl>()->request(payInfo, guard ? guard(std::move(onOrder)) : std::move(onOrder));
}

void PayRoads::payWithWeChat(const Json& data) {
    const std::string noncestr = data["noncestr"].asString(), paySign = data["paySign"].asString();
    const std::string prepayid = data["prepayid"].asString(), timestamp = data["timestamp"].asString();
    if (noncestr.empty() || paySign.empty() || prepayid.empty() || timestamp.empty()) return;
    if (isAndroid()) PayHelper::wxPay(noncestr, paySign, prepayid, timestamp);
}

void PayRoads::payWithAliPay(const Json& data) {
    const auto url = pathOf(data);
    if (!url) return;
    if (isAndroid()) PayHelper::aliPay(*url);
    if (device().platform() == Platform::Ios) device().openUrl(*url);
}

void PayRoads::openPayPage(const Json& data) {
    if (const auto url = pathOf(data)) device().openUrl(*url);
}

void PayRoads::payWithGooglePlay(HttpParams payInfo, const Guard& guard) {
    payInfo["method"] = "addOrderInfoLog";
    payInfo["payType"] = GOOGLE_PLAY_PAY_TYPE;
    // Taken from the record itself, so the callback address names the same role as the order, even
    // if the current role is another one when the reply comes.
    const int roleId = payInfo["roleId"].asInt();
    send(
        payInfo, [roleId](const Json& data) { onGooglePlayOrder(data, roleId); }, guard);
}

void PayRoads::buyForGooglePay(const OrderInfo& order) {
    payWithGooglePlay(payInfoOf(order.id));
}

}  // namespace reef
