/*
 * Packs each payment call into one message for the native bridge, made of a class name, a method
 * name and a list of texts. The Android channels share a helper that names their class and sets no
 * callback; the App Store purchase names another class and passes its callback along.
 */
#include "app/controllers/pay/native_pay.h"

#include "app/global.h"
#include "engine/system/native_bridge.h"

namespace reef {
namespace {

// The arguments travel as a list without names, so their order is the contract with the native
// method.
void callPayHelper(std::string method, std::vector<std::string> arguments) {
    nativeBridge().call({.className = "PayHelper", .method = std::move(method), .arguments = std::move(arguments)});
}

}  // namespace

void PayHelper::wxPay(const std::string& noncestr, const std::string& paySign, const std::string& prepayid,
                      const std::string& timestamp) {
    callPayHelper("wxPay", {noncestr, paySign, prepayid, timestamp});
}

void PayHelper::aliPay(const std::string& payUrl) {
    callPayHelper("aliPay", {payUrl});
}

void PayHelper::googlePay(const std::string& billingId, const std::string& callbackUrl, const std::string& cpOrderId) {
    callPayHelper("googlePay", {billingId, callbackUrl, cpOrderId});
}

// The amount becomes text like the rest: 6 yuan arrive here as 600 fen and go out as "600".
void PayHelper::payOrder(std::string_view method, const std::string& orderId, const std::string& productName,
                         long long fen) {
    // The description is the name again.
    callPayHelper(std::string(method),
                  {orderId, productName, productName, std::string(Global::VERSION), std::to_string(fen)});
}

void StorePayHelper::sharedInstance(const std::string& appfeeid,
                                    std::function<void(bool purchased, const std::string& receipt)> back) {
    nativeBridge().call({.className = "StorePayHelper",
                         .method = "sharedInstance",
                         .arguments = {appfeeid},
                         .callback = std::move(back)});
}

void StorePayHelper::release() {
    nativeBridge().call({.className = "StorePayHelper", .method = "release"});
}

}  // namespace reef
