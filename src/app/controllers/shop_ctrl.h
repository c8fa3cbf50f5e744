#pragma once

#include <functional>

#include "app/controllers/http_ctrl.h"
#include "app/models/shop/pay_params.h"
#include "app/models/shop/shop_model.h"

namespace reef {

/// The entry of every purchase. That one has succeeded is learnt only from the server's push.
class ShopCtrl : public Controller<ShopModel, HttpCtrl> {
public:
    static constexpr std::string_view KEY = "shop";

    void getShopInfo();
    void getMonthCardDays();
    void getGiftInfoList();

    /// Hands the item to the payment road of this build.
    static void buy(ShopConst::Tab type, int id);
    /// Pays for a single offer, a row of the table that `type` stands for, by the same road.
    static void payForOffer(ShopConst::Tab type, const ShopRow& offer) { buy(type, offer.id); }
    /// Creates an order with the web API and, outside review mode, has the channel SDK pay it.
    void addOrderInfoLog(ShopConst::Tab itype, int id, std::function<void(const PayParams&)> callback = {});
    /// What the channel SDK is given to pay for the item, with the order that the web API opened for it.
    static PayParams payParamsOf(const ShopRow& item, const Json& order);
    /// The App Store's road of the review mode: orders the item and buys it, holding the wait overlay for a while.
    void payInAppStore(ShopConst::Tab itype, int id);
    /// A purchase without payment, which only a test server grants.
    void shopTest(int id);

private:
    void onCreate() override;
    void handleChargeSuccess(const msg::role::ChargeSuccess& charge);
};

}  // namespace reef
