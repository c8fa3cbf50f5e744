#pragma once

/// The screens that keep a usage step log, and the steps that each of them counts.
namespace reef::BuriedConst {

// clang-format off
enum class idList {
    SEVEN_DAY = 1, ONLINE_AWARD, WELFARE_DAILY_TASK, ACTIVITY_SIGN_DISK, INVITE_FRIEND, FIRST_RECHARGE, RECHARGE_DISK,
    SHOP, LUCKY_BAG, EXCHANGE, FUND, FRUIT, VIP, SETTING, PAY,
};

/// The log type under which the web API files a screen's steps.
constexpr int buriedConf(idList screen) { return static_cast<int>(screen); }

/// Day d counts `DAY_START_INDEX + d - 1`.
struct sevenDayIdList { enum { CLICK_ICON = 1, DAY_START_INDEX = 2, TO_RECHARGE = 9, CLOSE = 10 }; };
/// Award a counts `GET_START_INDEX + a - 1`.
struct onlineAwardList { enum { CLICK_ICON = 1, GET_START_INDEX = 2, CLOSE = 7 }; };
struct welDailyTaskList { enum { CLICK_ICON = 1, CLICK_BOX = 14, CLOSE = 15 }; };
struct actSignDisk { enum { CLICK_ICON = 1, CLICK_SIGN, DAY3, DAY7, DAY12, DAY21, CLOSE }; };
struct invite_friend {
    enum { CLICK_ICON = 1, INVITE, COPY, TIPS, GET_INVITE_GIFT, BE_INVITE, GET_BE_INVITE_GIFT, RANK, CLOSE };
};
struct first_recharge { enum { CLICK_ICON = 1, RECHARGE, CLOSE }; };
struct recharge_disk { enum { CLICK_ICON = 1, LOTTERY, RECHARGE, CLOSE }; };
struct shop {
    enum {
        CLICK_ICON = 1, GOLD, GOLD_MONTH_CARD, RECHARGE_10, RECHARGE_50, RECHARGE_100, RECHARGE_500, RECHARGE_1000,
        SUPER_GIFT, SUPER_168, SUPER_198, GUN, GET_GUN, EQUIP_GUN, VIP, VIP_MONTH_CARD, VIP_REGAL, VIP_PLATINUM,
        VIP_DIAMOND, VIP_KING, VIP_SUPERME, CLOSE, WEEK_GIFT,
    };
};
struct lucky_bag { enum { CLICK_ICON = 1, OPEN_1, OPEN_10, MY_GOODS, CLOSE }; };
struct exchange { enum { CLICK_ICON = 1, GOODS, CLOSE }; };
struct fund {
    enum {
        CLICK_ICON = 1, FUND_SHOP, CLICK_ITEM, CLICK_ITEM_CONFIRM, CLICK_ITEM_SELECTALL, LATEST_ANNOUNCE,
        FORWARD_ANNOUNCE, FUND_RECORD, PROCESSING, HAS_LOTTERY, AWARD_RECORD, ADDRESS_INFO, CLOSE,
    };
};
struct fruit { enum { CLICK_ICON = 1, START, AUTO, CLOSE }; };
struct vip { enum { CLICK_ICON = 1, CREATE_ROOM, CREATE_ROOM_CONFIRM, CLOSE }; };
struct setting {
    enum {
        CLICK_ICON = 1, INFO, REDEMPTION_CODE, SOUND_SETTING, BIND_PHONE, RANDOM_NAME, SAVE_CHANGE, PASTE,
        PASTE_CONFIRM, GET_CODE, BIND_CONFIRM, CLOSE,
    };
};
struct pay { enum { CLICK_ICON = 1, WEIXIN, ALI_PAY, QQ, CLOSE }; };
// clang-format on

}  // namespace reef::BuriedConst
