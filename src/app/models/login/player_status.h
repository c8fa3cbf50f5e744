#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace reef {

class Json;

/// The keys of the switch record. A switch that is on hides or turns off its feature; only `debug` shows something.
namespace Switch {
inline constexpr std::string_view activity = "activity";
inline constexpr std::string_view announce = "announce";
inline constexpr std::string_view appstore = "appstore";
inline constexpr std::string_view arena = "arena";
inline constexpr std::string_view back = "back";
inline constexpr std::string_view bless = "bless";
inline constexpr std::string_view bowl = "bowl";
inline constexpr std::string_view box = "box";
inline constexpr std::string_view card = "card";
inline constexpr std::string_view chongzhi = "chongzhi";
inline constexpr std::string_view coupon = "coupon";
inline constexpr std::string_view crazy = "crazy";
inline constexpr std::string_view customer = "customer";
inline constexpr std::string_view debug = "debug";
inline constexpr std::string_view disk = "disk";
inline constexpr std::string_view exchange = "exchange";
inline constexpr std::string_view first = "first";
inline constexpr std::string_view fruit = "fruit";
inline constexpr std::string_view fund = "fund";
inline constexpr std::string_view guide = "guide";
inline constexpr std::string_view help = "help";
inline constexpr std::string_view hunt = "hunt";
inline constexpr std::string_view invite = "invite";
inline constexpr std::string_view lottery = "lottery";
inline constexpr std::string_view lucky_bag = "lucky_bag";
inline constexpr std::string_view marquee = "marquee";
inline constexpr std::string_view monthCard = "monthCard";
inline constexpr std::string_view prize = "prize";
inline constexpr std::string_view recharge = "recharge";
inline constexpr std::string_view seven_day = "seven_day";
inline constexpr std::string_view share = "share";
inline constexpr std::string_view super_vip = "super_vip";
inline constexpr std::string_view weekGift = "weekGift";
inline constexpr std::string_view wishwell = "wishwell";
}  // namespace Switch

/// The feature switches that the operator has set for this version of the client. An empty record has them all off.
class PlayerStatus {
public:
    static PlayerStatus fromJson(const Json& record);

    /// Present with any value but false, so 0 and "" are on.
    bool isOn(std::string_view key) const { return switches_.contains(key); }
    /// Exactly true, which is how `debug` and `appstore` are read.
    bool isTrue(std::string_view key) const;

private:
    /// The switches that are on, and whether each is exactly true.
    std::map<std::string, bool, std::less<>> switches_;
};

/// The switch record of this login.
const PlayerStatus& playerStatus();

}  // namespace reef
