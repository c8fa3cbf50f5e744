#pragma once

#include <string>

#include "app/models/model_base.h"
#include "app/models/pay/pay_tables.h"

namespace reef {

/// What the platform-101 pay window is to do next; it holds no data.
class PayModel : public ModelBase {
public:
    /// Android: the window is to hand the order to the native channel.
    static constexpr Event<std::string> EVENT_CALL_SDK_PAY{"EVENT_CALL_SDK_PAY"};
    /// iOS: the web payment page is open, and the player is to confirm.
    static constexpr Event<> EVENT_SHOW_PAY_CONFIRM_VIEW{"EVENT_SHOW_PAY_CONFIRM_VIEW"};

    void callSdkPay(const std::string& cpOrderId) { dispatchEvent(EVENT_CALL_SDK_PAY, cpOrderId); }
    void showPayConfirm() { dispatchEvent(EVENT_SHOW_PAY_CONFIRM_VIEW); }
    static const PayConfigRow* getPayInfoByRank(int itemId) { return reef::getPayInfoByRank(itemId); }
};

}  // namespace reef
