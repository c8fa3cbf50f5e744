#pragma once

#include <cstdint>
#include <string>

#include "engine/time/device_clock.h"
#include "server/words.h"

namespace reef::server::fund {

/// The goods that the treasure hunt draws and the exchange shop sells.
constexpr Words PHONE{"智能手机", "Smartphone"}, GOLD_BAR{"金条 10克", "Gold Bar 10 g"},
    CREDIT_100{"话费卡 100元", "100 Phone Credit"}, CREDIT_50{"话费卡 50元", "50 Phone Credit"},
    CARD_300{"购物卡 300元", "300 Gift Card"}, CARD_500{"购物卡 500元", "500 Gift Card"},
    Q_COINS{"Q币 100个", "100 Q Coins"};

/// Nothing is shipped from here, so every order and every won prize waits for it.
constexpr Words NOT_SHIPPED{"待发货", "Awaiting shipment"};

/// A moment as the hunt's and the shop's records show it.
inline std::string dateTimeText(const DeviceClock& clock, std::int64_t time) {
    return clock.formatDate("%Y-%m-%d %H:%M:%S", time);
}

}  // namespace reef::server::fund
