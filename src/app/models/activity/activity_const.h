#pragma once

/// The ids and state codes that the server and all activity screens share.
namespace reef::ActivityConst {

namespace ActivityIds {
inline constexpr int RECHARGE_DISK = 1;
inline constexpr int GOLD_BAG = 2;
inline constexpr int FRUIT = 3;
inline constexpr int RED_PACKET = 4;
inline constexpr int BIND_PHONE = 5;
inline constexpr int DAY_SHARE = 6;
inline constexpr int BOSS_COMING = 7;
inline constexpr int ARENA_RANK = 8;
inline constexpr int DAY_TASK = 9;
inline constexpr int DAY_SIGN = 10;
inline constexpr int LUCKY_BAG = 11;
inline constexpr int MONTH_SIGN = 12;
inline constexpr int WISHWELL = 13;
inline constexpr int BOWL = 14;
inline constexpr int HUNT = 15;
inline constexpr int COUPON = 16;
inline constexpr int WECHAT = 17;
inline constexpr int CRAZY_BOX = 18;
inline constexpr int BLESSING = 19;
inline constexpr int INVITE = 21;
inline constexpr int WEEK_GIFT = 28;
}  // namespace ActivityIds

/// Where a menu icon shows.
struct DisplayRuType {
    static constexpr int BOTH = 0, HALL = 1, FISH_MUNE = 2;
};

/// The top tabs of the activity centre.
struct TypeTab {
    static constexpr int WELFARE = 1, ACTIVITY = 2;
};

/// The kind of an activity.
struct Type {
    static constexpr int ORDINARY = 1, RECHARGE = 2;
};

/// Of the recharge cards and the sign wheel's boxes.
struct Status {
    static constexpr int NOT_RECEIVE = 1, CAN_RECEIVE = 2, HAVE_RECEIVE = 3;
};

/// Of the online awards, the daily tasks and the award for all tasks.
struct GotType {
    static constexpr int CANNT_GET = 1, CAN_GET = 2, GOT = 3, TIME_NOT_YET = 4;
};

/// Of the legacy sign's days.
struct DaySignState {
    static constexpr int SIGN = 1, SIGNED = 2, MEND_SIGN = 3, TIME_NOT_YET = 4;
};

/// Of the legacy sign's boxes.
struct WeekSignState {
    static constexpr int CANNOT_GET = 1, GET = 2, GOT = 3;
};

/// Of the days of the QB sign and of the redeem-code activities.
struct QbStatus {
    static constexpr int HAS_GET = 1, CAN_GET = 2, IS_COOL = 3, CAN_NOT_GET = 4;
};

}  // namespace reef::ActivityConst
