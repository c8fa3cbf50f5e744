#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace reef {

/// The payment channels of the app's native part on Android. Every call hands over texts and expects no answer: the
/// goods of a payment that goes through arrive with the game server's charge-success push.
namespace PayHelper {
/// The four fields of a WeChat prepay order.
void wxPay(const std::string& noncestr, const std::string& paySign, const std::string& prepayid,
           const std::string& timestamp);
/// The full address of an Alipay order.
void aliPay(const std::string& payUrl);
void googlePay(const std::string& billingId, const std::string& callbackUrl, const std::string& cpOrderId);

/// The channels of the game's own pay window: "wxPay", "aliPay" or "qqPay", with the order, its name, the client
/// version and the amount in fen.
void payOrder(std::string_view method, const std::string& orderId, const std::string& productName, long long fen);
}  // namespace PayHelper

/// App Store purchases on iOS.
namespace StorePayHelper {
/// Buys the product and later calls back once, with whether the purchase went through and its receipt.
void sharedInstance(const std::string& appfeeid, std::function<void(bool purchased, const std::string& receipt)> back);
void release();
}  // namespace StorePayHelper

}  // namespace reef
