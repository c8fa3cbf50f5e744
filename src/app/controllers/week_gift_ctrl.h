#pragma once

#include "app/controllers/http_ctrl.h"
#include "app/models/week_gift/week_gift_model.h"

namespace reef {

/// The weekly packs: asks which have been bought, and hears of charges from its creation on, which the weekly window
/// causes. The packs are paid for through the shop's road.
class WeekGiftCtrl : public Controller<WeekGiftModel, HttpCtrl> {
public:
    static constexpr std::string_view KEY = "weekgift";

    void getGiftInfoList();
    /// On a phone, orders the pack with the web API and has the channel SDK pay it. The packs are bought through the
    /// shop's road instead; this one is kept for a channel build that pays through its SDK.
    void buy(int shopIndex);
    /// A purchase without payment, which only a test server grants; it is taken for a charge.
    void shopTest(int shopIndex);

private:
    void onCreate() override;
    void handleChargeSuccess(const msg::role::ChargeSuccess& charge);
};

}  // namespace reef
