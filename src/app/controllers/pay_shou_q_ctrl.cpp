/*
 * Keeps the state of one purchase: the pay code, amount and goods name are set first, then buy()
 * picks the channel and remembers the order that checkPayStatus() asks about. The web roads sign
 * their fields with a key, open a page in the browser and have the model show the confirmation.
 * The QQ road needs a round trip before that, as its page address comes in the reply to a post.
 */
#include "app/controllers/pay_shou_q_ctrl.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <fmt/format.h>

#include "app/controllers/sdk_facade.h"
#include "app/global.h"
#include "app/my_app.h"
#include "app/utils/lang.h"
#include "app/views/view_manager.h"
#include "engine/base/format.h"
#include "engine/system/crypto.h"
#include "engine/system/device.h"
#include "engine/system/url.h"
#include "engine/time/device_clock.h"
#include "utils/http/http.h"

namespace reef {
namespace {

const ControllerRegistration<PayShouQCtrl> registration;

// These two statuses count as paid in checkPayStatus(); any other leads to the failure tip.
constexpr int PAID = 2;
constexpr int PAID_AND_CONFIRMED = 4;

std::string upperCase(std::string text) {
    // The parameter is an unsigned char because std::toupper() is undefined for most negative
    // values, which a plain char may hold.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

std::string transactionTime(std::optional<std::int64_t> time) {
    // Without a time the device's current seconds are used. Zero padding keeps each field at its
    // width, so 7:08:09 in the morning ends the text with 070809.
    const LocalDate date = deviceClock().localDate(time.value_or(deviceClock().seconds()));
    return fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}", date.year, date.month, date.day, date.hour, date.minute,
                       date.second);
}

void PayShouQCtrl::setPayStatus(std::string_view code) {
    payStatus_ = code;
    // Both values have to change together: the mode steers buy(), while the code itself is signed
    // and sent as the gateway's currency.
    paymode_ = code == PayCode::WECHAT ? 1 : code == PayCode::ALIPAY ? 2 : 3;
}

void PayShouQCtrl::buy(const std::string& orderId, std::optional<std::int64_t>) {
    if (device().platform() == Platform::Android) {
        getModel().callSdkPay(orderId);
    } else if (paymode_ == 3) {
        payWithQQWap(orderId);
    } else {
        payWithWap(orderId);
    }
    // Kept for checkPayStatus(), which is given no id of its own.
    cpOrderId_ = orderId;
}

void PayShouQCtrl::payWithWap(const std::string& cpOrderId, std::optional<std::int64_t> time) {
    const Global& settings = global();
    const std::string money = std::to_string(money_), times = transactionTime(time);
    // The signature covers partner, app, pay code, amount, time and key, joined in this order
    // without separators. Amount and time must be the very texts sent below, so each is built once
    // and used twice; a second reading of the clock could differ.
    const std::string sign =
        md5(settings.WAP_PARTNER_ID + settings.WAP_APP_ID + payStatus_ + money + times + settings.WAP_PAY_KEY);
    const FormFields fields{{"partnerId", settings.WAP_PARTNER_ID},
                            {"appId", settings.WAP_APP_ID},
                            {"money", money},
                            {"qn", settings.WAP_QN},
                            {"currency", payStatus_},
                            {"sign", sign},
                            {"cpparam", cpOrderId},
                            {"notifyUrl", settings.WAP_NOTIFY_URL},
                            {"appFeeName", ""},
                            {"paymode", std::to_string(paymode_)},
                            {"times", times}};
    device().openUrl(settings.WAP_PAY_URL + "sp/theThirdPayWapEntrance.e?" + encodeForm(fields));
    getModel().showPayConfirm();
}

void PayShouQCtrl::payWithQQWap(const std::string& cpOrderId, std::optional<std::int64_t> time) {
    const Global& settings = global();
    const std::string amt = std::to_string(money_), tranTime = transactionTime(time);
    const std::string retUrl = settings.AUTH_API + "/pay/tnweb/payCallback.php";
    // Here the signed text consists of name=value pairs in alphabetical order with the key last.
    // The key is part of the digest but not of the body.
    const std::string signedText =
        fmt::format("amt={}&appid={}&merid={}&orderid={}&pname={}&retUrl={}&tranTime={}&key={}", amt, settings.QQ_APPID,
                    settings.QQ_MERID, cpOrderId, goodsName_, retUrl, tranTime, settings.QQ_PAY_KEY);
    const Json body = Json::object({{"merid", settings.QQ_MERID},
                                    {"appid", settings.QQ_APPID},
                                    {"orderid", cpOrderId},
                                    {"amt", amt},
                                    {"tranTime", tranTime},
                                    {"retUrl", retUrl},
                                    {"pname", goodsName_},
                                    {"md5value", upperCase(md5(signedText))}});
    // The callback uses this object after the method has returned, so it also holds on to what
    // keepAlive() gives.
    app->http().post(
        settings.QQ_PAY_URL + "Mirapay/api/qqPay.do", body.dump(),
        [this, alive = keepAlive()](int status, const std::string& reply) {
            if (!gotThrough(status)) return;
            // A reply that does not parse is replaced by an empty Json, so the lookup still has
            // something to read. What it yields must pass as an address before the browser opens
            // it and the confirmation appears.
            const std::string url = Json::parse(reply).value_or(Json())["pay_url"].asString();
            if (Url::parse(url) == std::nullopt) return;
            device().openUrl(url);
            getModel().showPayConfirm();
        },
        {}, DEFAULT_TIMEOUT_LEN, /*isJson=*/true);
}

void PayShouQCtrl::checkPayStatus() {
    // The question is about the stored order, so buy() or setOrderId() must have run before.
    request({{"method", "getOrderStatus"}, {"cpOrderId", cpOrderId_}, {"url", global().AUTH_URL}},
            [](const Json& data) {
                const int status = data["status"].asInt();
                if (status != PAID && status != PAID_AND_CONFIRMED) return viewManager->showTip(_LANG("PAY_FAIL"));
                viewManager->showTip(_LANG("PAY_SUCCESS"));
                SdkFacade::onResult(Json::object({{"code", 0}, {"msg", "pay success"}}));
            });
}

void PayShouQCtrl::request(HttpParams params, Callback callback, bool noUseCheck) {
    // The additions go into this method's own copy of the record, before getHttpParam() encodes
    // it, and the caller's record stays as it was. The signature is made from the method's name,
    // so that has to be set already.
    if (!noUseCheck) {
        params["sign"] = getSign(params["method"].asString());
        params["pid"] = global().PID;
        params["channelId"] = global().CHANNEL_ID;
    }
    std::string url = params["url"].asString();
    post(std::move(url), getHttpParam(params), std::move(callback), /*showRequest=*/true);
}

}  // namespace reef
