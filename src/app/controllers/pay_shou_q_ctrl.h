#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/controllers/http_ctrl.h"
#include "app/models/pay/pay_model.h"

namespace reef {

/// The pay-type codes of the platform-101 pay window.
namespace PayCode {
inline constexpr std::string_view WECHAT = "1000200010000000";
inline constexpr std::string_view ALIPAY = "1000200020000000";
inline constexpr std::string_view QQ_IOS = "1000000000000002";
inline constexpr std::string_view QQ_ANDROID = "1000000000000001";
}  // namespace PayCode

/// The payment of the platform-101 pay window: the native channels on Android; on iOS a web payment page (the WAP
/// gateway for WeChat Pay and Alipay, the QQ wallet's own), after which the player confirms and the order's status is
/// asked. Its state belongs to the last window opened and the last purchase started.
class PayShouQCtrl : public Controller<PayModel, HttpCtrl> {
public:
    static constexpr std::string_view KEY = "pay_shouq";

    void setPayStatus(std::string_view code);
    const std::string& getPayStatus() const { return payStatus_; }
    /// Takes yuan, keeps fen.
    void setPayMoney(double yuan) { money_ = static_cast<std::int64_t>(std::llround(yuan * 100)); }
    std::int64_t getPayMoney() const { return money_; }
    void setGoodsName(std::string name) { goodsName_ = std::move(name); }
    const std::string& getGoodsName() const { return goodsName_; }
    void setOrderId(std::string id) { cpOrderId_ = std::move(id); }
    const std::string& getOrderId() const { return cpOrderId_; }

    /// Hands the order to the channel of the pay status.
    void buy(const std::string& orderId, std::optional<std::int64_t> timestamp = std::nullopt);
    void payWithWap(const std::string& cpOrderId, std::optional<std::int64_t> time = std::nullopt);
    void payWithQQWap(const std::string& cpOrderId, std::optional<std::int64_t> time = std::nullopt);
    /// Asks whether the last order has been paid, and says so.
    void checkPayStatus();

    /// Always with the wait overlay, to the record's `url`; signed unless `noUseCheck`.
    void request(HttpParams params, Callback callback = {}, bool noUseCheck = false) override;

private:
    std::string payStatus_{PayCode::WECHAT};
    /// 1 WeChat Pay, 2 Alipay, 3 any other code.
    int paymode_ = 1;
    std::int64_t money_ = 0;
    std::string goodsName_;
    std::string cpOrderId_;
};

/// "%04d%02d%02d%02d%02d%02d" of a time, or of now, on the device's calendar.
std::string transactionTime(std::optional<std::int64_t> time);

}  // namespace reef
