#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/system/native_bridge.h"
#include "engine/time/scope.h"

namespace reef {

class Http;

/// Stands in, on a desktop, for the phone's payment channels behind the native part: WeChat Pay, Alipay, the QQ
/// wallet, Google Play and the App Store. Given the address where a server settles orders, it shows a small payment
/// sheet for each payment; Pay asks that server to settle the order (or, for the App Store, hands back a receipt that
/// the game posts), Cancel declines it. Without an address every payment is cancelled at once. It takes the native
/// part's place from its construction until it is destroyed; other native calls are only logged.
class PaymentDesk : public Scope {
public:
    explicit PaymentDesk(std::string settleUrl);
    ~PaymentDesk();
    PaymentDesk(const PaymentDesk&) = delete;
    PaymentDesk& operator=(const PaymentDesk&) = delete;

private:
    struct Payment {
        /// What the sheet says is paid for.
        std::string what;
        /// The order to settle; empty for the App Store, which answers with a receipt.
        std::string orderId;
        std::function<void(bool succeeded, const std::string& data)> callback;
        std::string product;
    };

    std::optional<std::string> take(const NativeCall& call);
    void ask(Payment payment);
    void answer(const Payment& payment, bool pay);

    std::string settleUrl_;
    std::unique_ptr<Http> http_;
    int receipts_ = 0;
};

}  // namespace reef
