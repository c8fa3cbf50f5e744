#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace reef {

/// A reward that a screen shows without asking the server: goods and an amount, or a gun by icon and the text key of
/// its name.
struct FixedAward {
    int goodsId = 0;
    int amount = 0;
    std::string_view icon;
    std::string_view nameKey;
};

/// The configuration table: the settings of "global.json", "platform_config.json" and "keys.json", together with the
/// client's fixed constants. A key that its file lacks is absent.
struct Global {
    std::string LANG;  ///< "cn" or "English".
    std::optional<bool> IS_UPDATE;
    bool USE_SDK = false;
    std::string AUTH_URL;
    std::string VERSION_URL;
    std::string SHOP_URL;
    std::string AUTH_API;
    std::string PLATFORM_API;  ///< The own account platform: "platformUrl", or else below `AUTH_API`.
    std::string GAME_NAME;
    std::string PACKAGE_NAME;
    std::optional<int> PID_GOOGLE;
    std::optional<int> PID_YINNI;
    std::optional<int> PID;
    std::optional<int> CHANNEL_ID;
    /// The build's WeChat app ids: of channel 10103, and of every other.
    std::string KZP_APPID;
    std::string TONGYONG_APPID;
    /// The WAP pay gateway, and the QQ wallet's order endpoint; both addresses end in "/".
    std::string WAP_PAY_URL;
    std::string WAP_PARTNER_ID;
    std::string WAP_APP_ID;
    std::string WAP_QN;
    std::string WAP_NOTIFY_URL;
    std::string QQ_PAY_URL;
    std::string QQ_MERID;
    std::string QQ_APPID;

    /// The deployment's keys. They have a file of their own because "global.json" is logged.
    std::string API_KEY;
    std::string PLATFORM_KEY;
    std::string UPDATE_PUBLIC_KEY;
    /// Mixed into the signs of the WAP gateway's and the QQ wallet's orders.
    std::string WAP_PAY_KEY;
    std::string QQ_PAY_KEY;
    /// The name of a settings file that cannot be read, such as a "keys.json" that is missing or not JSON; empty when
    /// every one could be.
    std::string UNREADABLE_FILE;

    static constexpr std::string_view VERSION = "1.0.1";
    static constexpr int VERSION_CODE = 0;
    static constexpr int AUTH_HEARTBEAT_INTERVAL = 5;
    static constexpr int AVATAR_NUM = 5;
    static constexpr int FRUIT_COST = 3000;
    static constexpr int CREATE_VIP_ROOM_COST = 10000;
    static constexpr std::array VIP_ROOM_LEVEL_LIMIT{100, 200, 500, 1000, 2000, 5000};
    static constexpr std::array<FixedAward, 3> FIRST_CHARGE_AWARDS{{
        {.goodsId = 1, .amount = 30000},
        {.goodsId = 2, .amount = 1},
        {.icon = "gun_05", .nameKey = "FIRST_RECHARGE_AWARD_GUN"},
    }};
    static constexpr FixedAward REPLACE_PACKAGE_AWARD{.goodsId = 1, .amount = 5000};
    static constexpr int LUCKY_TICKET_GUESS_COST = 5;

    bool isEnglish() const { return LANG == "English"; }
    /// Whether updates wait: the file of the keys cannot be read, so the key that would vouch for an update is
    /// unknown, and no update may be installed until the file can be read.
    bool updatesHeld() const { return !UNREADABLE_FILE.empty(); }
    /// Use these rather than comparing the ids: an absent platform id matches no `PID`, not even an absent one.
    bool isGoogle() const { return PID && PID == PID_GOOGLE; }
    bool isYinni() const { return PID && PID == PID_YINNI; }
};

/// The one shared table, read on first use. Without a usable "global.json" that is an error.
const Global& global();

}  // namespace reef
