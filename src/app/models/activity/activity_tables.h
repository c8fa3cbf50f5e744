#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/models/award_item.h"

namespace reef {

/// What only some activities have.
struct ActivityParams {
    static ActivityParams fromJson(const Json& params);

    /// Minutes from midnight, both included.
    struct DailySpan {
        int first = 0;
        int last = 0;
    };

    /// The table of the activity's own screen.
    std::string config;
    AwardItem award;
    /// Of a gun award.
    std::string name;
    std::vector<DailySpan> time;
    /// What the activity centre checks before it lists the row: "phone", "prize", "share" or "arena".
    std::string checkType;
};

/// How an activity is presented; whether it is open is the server's word. Up to 25, a row's position is its id.
struct ActivityRow {
    static constexpr std::string_view TABLE = "activity_config";
    static ActivityRow fromJson(const Json& row);

    int id = 0;
    /// A `TypeTab`, or 0 when the activity centre never lists it.
    int tab = 0;
    int rank = 0;
    std::string viewName;
    std::string title;
    /// Rich text, for `replaceContentTime`.
    std::string content;
    ActivityParams params;
};

/// A step of the online award.
struct OnlineAwardRow {
    static constexpr std::string_view TABLE = "online_award";
    static OnlineAwardRow fromJson(const Json& row);

    int id = 0;
    /// Seconds online.
    int time = 0;
    std::string title;
    std::string icon;
    AwardItem award;
};

/// A cell of the sign wheel.
struct SignDiskRow {
    static constexpr std::string_view TABLE = "sign_disk";
    static SignDiskRow fromJson(const Json& row);

    int id = 0;
    std::string icon;
    std::string name;
};

/// A box of the sign wheel.
struct TotalSignRow {
    static constexpr std::string_view TABLE = "total_sign";
    static TotalSignRow fromJson(const Json& row);

    /// The signed days that it takes.
    int day = 0;
    std::string name;
    std::string awardIcon;
};

/// A day of the legacy sign.
struct DailySignRow {
    static constexpr std::string_view TABLE = "daily_sign";
    static DailySignRow fromJson(const Json& row);

    int day = 0;
    std::string name;
    std::string icon;
    AwardItem award;
};

/// A box of the legacy sign.
struct CumulateSignRow {
    static constexpr std::string_view TABLE = "cumulate_sign";
    static CumulateSignRow fromJson(const Json& row);

    /// The signed days that it takes.
    int day = 0;
    std::string boxOpen;
    std::string boxClose;
    std::string name;
    AwardItem award;
};

/// An award slot of the scratch cards, earned by `num` opened cards of one `type`.
struct CouponAwardRow {
    static constexpr std::string_view TABLE = "coupon_award";
    static CouponAwardRow fromJson(const Json& row);

    int id = 0;
    int type = 0;
    int num = 0;
    /// The condition, as rich text.
    std::string desc;
    /// The award's name.
    std::string content;
    std::string icon;
    AwardItem award;
};

/// A sector of the recharge wheel.
struct RechargeDiskRow {
    static constexpr std::string_view TABLE = "recharge_disk_config";
    static RechargeDiskRow fromJson(const Json& row);

    int id = 0;
    std::string icon;
    std::string content;
    AwardItem award;
};

/// The daily (1) or the cumulative (2) recharge.
struct RechargeActivityRow {
    static constexpr std::string_view TABLE = "recharge_activity";
    static RechargeActivityRow fromJson(const Json& row);

    int id = 0;
    std::string title;
    /// A format for the time left.
    std::string time;
    std::string content;
    /// A format for the amount paid.
    std::string progress;
    /// From `beginTime` on it runs for `lastTime` seconds, pauses for `spaceTime`, and so on.
    double beginTime = 0;
    double lastTime = 0;
    double spaceTime = 0;
    ActivityParams params;
};

/// A join of the treasure bowl, by its number: the cumulative yuan that unlock it and the gold that it pays.
struct TreasureRow {
    static constexpr std::string_view TABLE = "treasure_config";
    static TreasureRow fromJson(const Json& row);

    int id = 0;
    int amount = 0;
    std::int64_t min = 0;
    std::int64_t max = 0;
};

/// A card of the daily or the cumulative recharge, which `params.config` of its `recharge_activity` row names.
struct RechargeRewardRow {
    static RechargeRewardRow fromJson(const Json& row);

    int id = 0;
    /// The yuan to reach.
    int recharge = 0;
    std::string icon;
    AwardItem award;
};

/// A daily task: what it asks, how often, and what it pays.
struct DailyTaskRow {
    static constexpr std::string_view TABLE = "daily_task";
    static DailyTaskRow fromJson(const Json& row);

    /// Where the go-to button leads, unless the feature switch of that name is set. Both may be empty.
    struct Goto {
        std::string name;
        std::string switchName;
    };

    int id = 0;
    std::string name;
    /// Rich text.
    std::string desc;
    int num = 0;
    Goto go;
    AwardItem award;
};

/// A prize currency that a day of the QB sign adds for one kind of coupon.
struct QbCurrency {
    int type = 0;
    int currencyId = 0;
};

/// A day of the QB sign.
struct QbSignRow {
    static constexpr std::string_view TABLE = "qb_sign";
    static QbSignRow fromJson(const Json& row);

    int day = 0;
    std::string name;
    std::vector<AwardItem> award;
    std::vector<QbCurrency> activityAward;

    /// The currency that the day adds under that kind of coupon; 0 for none.
    int currencyFor(int codeType) const;
};

/// A tab of the second welfare window.
struct DailySignConfigRow {
    static constexpr std::string_view TABLE = "daily_sign_config";
    static DailySignConfigRow fromJson(const Json& row);

    int id = 0;
    int rank = 0;
    std::string viewName;
    std::string titleName;
    /// Whose window decides whether the tab is shown; 0 for always.
    int activityId = 0;
};

}  // namespace reef
