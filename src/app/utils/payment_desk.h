#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/lifetime.h"
#include "engine/system/native_bridge.h"
#include "engine/time/scope.h"

namespace reef {

class Http;
class Node;

/// Stands in, on a desktop, for the phone's payment channels behind the native part: WeChat Pay, Alipay, the QQ
/// wallet, Google Play and the App Store. Given the address where a server settles orders, it shows a small payment
/// sheet for each payment; Pay asks that server to settle the order (or, for the App Store, hands back a receipt that
/// the game posts), Cancel declines it, and so does the back key, which a sheet on top takes before the game does. The
/// sheet names the item and its price, as that server tells of the order. Without an address every payment is
/// cancelled at once. It takes the native part's place from its construction until it is destroyed; other native
/// calls are only logged.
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
        /// The item, where the call names it.
        int itemId = 0;
    };

    std::optional<std::string> take(const NativeCall& call);
    void ask(Payment payment);
    void answer(const Payment& payment, bool pay);
    /// Adds the item and its price to the sheet, once the server has told which item the order is for.
    void describe(Node& sheet, const Payment& payment);

    std::string settleUrl_;
    std::unique_ptr<Http> http_;
    int receipts_ = 0;
    /// A sheet on screen, and what declines it.
    struct Shown {
        /// Ends when the sheet goes, also with a scene that the game replaces.
        Lifetime::Watch sheet;
        std::function<void()> cancel;
    };
    /// The sheets shown, by the order of showing.
    std::map<int, Shown> shown_;
    int sheetsShown_ = 0;
};

}  // namespace reef
