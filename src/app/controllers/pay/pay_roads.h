#pragma once

#include <functional>

#include "app/controllers/http_ctrl.h"
#include "app/models/shop/shop_model.h"

namespace reef {

/// The payment roads of the pay channel choosers: each turns an item into an order on the account web API and hands
/// the reply to the phone's channel, or to the browser. None waits for the payment; the goods come with the game
/// server's charge-success push. A reply that lacks what its road needs ends that road without a word.
namespace PayRoads {

/// Whatever the reply is to go to; a window wraps it so that it dies with the window.
using Guard = std::function<HttpCtrl::Callback(HttpCtrl::Callback)>;

/// A chooser's order record, before a button names the road's method: the item and the player's ids of this moment.
HttpParams payInfoOf(int itemId);
/// Sends the record to the address in its `url`.
void send(const HttpParams& payInfo, HttpCtrl::Callback onOrder, const Guard& guard = {});

/// Android: WeChat Pay with the four fields of a prepay reply.
void payWithWeChat(const Json& data);
/// The reply is a path below the account API: Alipay's order on Android, a page for the browser on iOS.
void payWithAliPay(const Json& data);
void openPayPage(const Json& data);

/// Orders the item for Google Play with the record (given `method` and `payType` here) and starts the purchase.
void payWithGooglePlay(HttpParams payInfo, const Guard& guard = {});
/// The same with the player's ids of this moment, without a window.
void buyForGooglePay(const OrderInfo& order);

}  // namespace PayRoads

}  // namespace reef
