/*
 * Names the server's services and gives each module its name, its byte and, for some, the service
 * behind it. The message tables are built from these modules, and an entry's id joins the module's
 * byte to the entry's own: role is 0x03 and getRoleInfo 0x01, which makes 0x0301. No two modules
 * share a byte, which keeps equal low bytes such as the many getInfo entries apart.
 */
#pragma once

#include "utils/protocol/module_table.h"

/// The names of the game server's services.
namespace reef::SERVICE {
inline constexpr std::string_view WATCHDOG = "WATCHDOG";
inline constexpr std::string_view AUTH = "AUTH";
inline constexpr std::string_view AGENT = "AGENT";
inline constexpr std::string_view MAIN_DB = "MAIN_DB";
inline constexpr std::string_view WORD_FILTER = "WORD_FILTER";
inline constexpr std::string_view GAMELOG = "GAMELOG";
inline constexpr std::string_view DATACENTER = "DATACENTER";
// The text differs from the constant's name here, so code should use the constant and not spell
// the name out.
inline constexpr std::string_view CHAT = "CHAT_SVC";
inline constexpr std::string_view CATCH_FISH = "CATCH_FISH";
inline constexpr std::string_view MARQUEE = "MARQUEE";
inline constexpr std::string_view RECORD = "RECORD";
// Another service whose text is not its constant's name.
inline constexpr std::string_view MONITOR = "PERFOR_MONITOR";
inline constexpr std::string_view CHARGE = "CHARGE";
inline constexpr std::string_view RED_MONEY = "RED_MONEY";
inline constexpr std::string_view STATISTIC = "STATISTIC";
inline constexpr std::string_view RANK = "RANK";
inline constexpr std::string_view MAIL = "MAIL";
inline constexpr std::string_view PUSH = "PUSH";
inline constexpr std::string_view POT = "POT";
inline constexpr std::string_view ACTIVITY = "ACTIVITY";
inline constexpr std::string_view MISC = "MISC";
inline constexpr std::string_view SHUTDOWN_SERVER = "SHUTDOWN_SERVER";
}  // namespace reef::SERVICE

/// The game server's modules. A module's byte is the high byte of its message ids and of its error codes.
namespace reef::MODULE {
// Byte zero leaves the high byte empty, so this module's ids equal the low bytes of its entries.
// The third argument, the service, may be left out, as it is here.
inline constexpr ServerModule GAME{"game", 0x00};
inline constexpr ServerModule AUTH{"auth", 0x01, SERVICE::AUTH};
// Names no service, although SERVICE has a constant of the same name.
inline constexpr ServerModule CATCH_FISH{"catch_fish", 0x02};
// The service need not share the module's name: role is bound to AGENT, as shop is to CHARGE.
inline constexpr ServerModule ROLE{"role", 0x03, SERVICE::AGENT};
inline constexpr ServerModule DISK{"disk", 0x04};
inline constexpr ServerModule MARQUEE{"marquee", 0x05, SERVICE::MARQUEE};
inline constexpr ServerModule CHAT{"chat", 0x06, SERVICE::CHAT};
inline constexpr ServerModule BOX{"box", 0x07};
inline constexpr ServerModule FRUIT{"fruit", 0x08};
inline constexpr ServerModule FUND{"fund", 0x09};
inline constexpr ServerModule MISC{"misc", 0x0a, SERVICE::MISC};
inline constexpr ServerModule ACTIVITY{"activity", 0x0b, SERVICE::ACTIVITY};
inline constexpr ServerModule SHOP{"shop", 0x0c, SERVICE::CHARGE};
inline constexpr ServerModule MOBILE{"mobile", 0x0d};
inline constexpr ServerModule RED_MONEY{"red_money", 0x0e, SERVICE::RED_MONEY};
inline constexpr ServerModule RED_POINT{"red_point", 0x0f};
inline constexpr ServerModule BOSS{"boss", 0x10};
inline constexpr ServerModule RANK{"rank", 0x11, SERVICE::RANK};
inline constexpr ServerModule MAIL{"mail", 0x12, SERVICE::MAIL};
inline constexpr ServerModule ONLINE_AWARD{"online_award", 0x13};
inline constexpr ServerModule TASK{"task", 0x14};
inline constexpr ServerModule LUCKY_BAG{"lucky_bag", 0x15};
inline constexpr ServerModule POT{"pot", 0x16, SERVICE::POT};
inline constexpr ServerModule SEVEN_DAY{"seven_day", 0x17};
inline constexpr ServerModule SIGN_DISK{"sign_disk", 0x18};
inline constexpr ServerModule WISH_POOL{"wish_pool", 0x19};
inline constexpr ServerModule SIGN{"sign", 0x1a};
inline constexpr ServerModule TREASURE_BOWL{"treasure_bowl", 0x1b};
inline constexpr ServerModule COUPON{"coupon", 0x1c};
inline constexpr ServerModule BLESS{"bless", 0x1d};
inline constexpr ServerModule LOTTERY{"lottery", 0x1e};
inline constexpr ServerModule CRAZY_BOX{"crazy_box", 0x1f};
// The bytes are not contiguous: they jump from 0x1f to 0x28 here and to 0xa0 for the lobby. A new
// module needs a byte that is not in this list, or its entries can collide with another module's.
inline constexpr ServerModule MORROW_GIFT{"morrow_gift", 0x28};
inline constexpr ServerModule LOBBY{"lobby", 0xa0};
}  // namespace reef::MODULE
