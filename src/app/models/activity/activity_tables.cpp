/*
 * Turns the JSON rows of the activity tables into typed structs, one `fromJson` for each kind of
 * row. Language keys are resolved during the reading, so the structs hold finished text or formats
 * and the screens need no further lookup. Columns that may hold an amount go through
 * `countedText`, and nested ones such as `award` and `params` are converted by `as`. Nothing here
 * checks whether an activity is open.
 */
#include "app/models/activity/activity_tables.h"

#include "app/models/catalogues.h"
#include "app/utils/lang.h"
#include "utils/json.h"

namespace reef {
namespace {

/// A text column that is a key, or a number and the key of its unit: `[400, "SING_DISK_JINBI"]`, written as the other
/// screens write amounts.
std::string countedText(const Json& column) {
    // The form of the column decides: an array is a number with its unit, and anything else is
    // taken as a single language key.
    return column.isArray() ? captionOf(column) : _LANG(column.asString());
}

}  // namespace

ActivityParams ActivityParams::fromJson(const Json& params) {
    ActivityParams read{.config = params["config"].asString(),
                        .award = params["award"].as<AwardItem>(),
                        .checkType = params["checkType"].asString()};
    // Looked up only when the column is there, so that an activity without a gun award keeps an
    // empty name instead of the text for an empty key.
    if (params.has("name")) read.name = _LANG(params["name"].asString());
    // Each span is a pair of minutes, so `[720, 780]` runs from 12:00 to 13:00.
    // `checkBossActivity` compares the time of day with these numbers directly.
    for (const Json& span : params["time"]) read.time.push_back({span[0].asInt(), span[1].asInt()});
    return read;
}

// The markers `{date}` and `{leftTime}` in `content` pass through unchanged. `replaceContentTime`
// fills them in when the text is shown, because their values change while the row does not.
ActivityRow ActivityRow::fromJson(const Json& row) {
    return {.id = row["id"].asInt(),
            .tab = row["tab"].asInt(),
            .rank = row["rank"].asInt(),
            .viewName = row["viewName"].asString(),
            .title = _LANG(row["title"].asString()),
            .content = _LANG(row["content"].asString()),
            .params = row["params"].as<ActivityParams>()};
}

OnlineAwardRow OnlineAwardRow::fromJson(const Json& row) {
    return {.id = row["id"].asInt(),
            .time = row["time"].asInt(),
            .title = countedText(row["title"]),
            .icon = row["icon"].asString(),
            .award = row["award"].as<AwardItem>()};
}

SignDiskRow SignDiskRow::fromJson(const Json& row) {
    return {.id = row["id"].asInt(), .icon = row["icon"].asString(), .name = countedText(row["name"])};
}

TotalSignRow TotalSignRow::fromJson(const Json& row) {
    return {.day = row["day"].asInt(), .name = _LANG(row["name"].asString()), .awardIcon = row["awardIcon"].asString()};
}

DailySignRow DailySignRow::fromJson(const Json& row) {
    return {.day = row["day"].asInt(),
            .name = _LANG(row["name"].asString()),
            .icon = row["icon"].asString(),
            .award = row["award"].as<AwardItem>()};
}

CumulateSignRow CumulateSignRow::fromJson(const Json& row) {
    return {.day = row["day"].asInt(),
            .boxOpen = row["boxOpen"].asString(),
            .boxClose = row["boxClose"].asString(),
            .name = _LANG(row["name"].asString()),
            .award = row["award"].as<AwardItem>()};
}

// Unlike the `content` of the recharge wheel, both texts here are always single language keys; a
// number with its unit is not understood in these columns.
CouponAwardRow CouponAwardRow::fromJson(const Json& row) {
    return {.id = row["id"].asInt(),
            .type = row["type"].asInt(),
            .num = row["num"].asInt(),
            .desc = _LANG(row["desc"].asString()),
            .content = _LANG(row["content"].asString()),
            .icon = row["icon"].asString(),
            .award = row["award"].as<AwardItem>()};
}

RechargeDiskRow RechargeDiskRow::fromJson(const Json& row) {
    return {.id = row["id"].asInt(),
            .icon = row["icon"].asString(),
            .content = countedText(row["content"]),
            .award = row["award"].as<AwardItem>()};
}

// `time` and `progress` stay formats whose places the screen fills in. The three times are read as
// doubles because `getRechargeTime` divides and rounds them down; as whole numbers the division
// would already lose its fraction.
RechargeActivityRow RechargeActivityRow::fromJson(const Json& row) {
    return {.id = row["id"].asInt(),
            .title = _LANG(row["title"].asString()),
            .time = _LANG(row["time"].asString()),
            .content = _LANG(row["content"].asString()),
            .progress = _LANG(row["progress"].asString()),
            .beginTime = row["beginTime"].asDouble(),
            .lastTime = row["lastTime"].asDouble(),
            .spaceTime = row["spaceTime"].asDouble(),
            .params = row["params"].as<ActivityParams>()};
}

// The gold range is read with 64 bits, so a bound above 2147483647 is kept whole, while the yuan
// in `amount` are an ordinary `int`.
TreasureRow TreasureRow::fromJson(const Json& row) {
    return {.id = row["id"].asInt(),
            .amount = row["amount"].asInt(),
            .min = row["min"].asInt64(),
            .max = row["max"].asInt64()};
}

RechargeRewardRow RechargeRewardRow::fromJson(const Json& row) {
    return {.id = row["id"].asInt(),
            .recharge = row["recharge"].asInt(),
            .icon = row["icon"].asString(),
            .award = row["award"].as<AwardItem>()};
}

DailyTaskRow DailyTaskRow::fromJson(const Json& row) {
    // `goto` and `switch` are C++ keywords, which is why the fields that take these columns are
    // named `go` and `switchName`.
    const Json& go = row["goto"];
    return {.id = row["id"].asInt(),
            .name = _LANG(row["name"].asString()),
            .desc = _LANG(row["desc"].asString()),
            .num = row["num"].asInt(),
            .go = {.name = go["name"].asString(), .switchName = go["switch"].asString()},
            .award = row["award"].as<AwardItem>()};
}

// A day can pay several awards, and they keep the order of the file. The order of `activity_award`
// counts too, as `currencyFor` takes the first entry that fits.
QbSignRow QbSignRow::fromJson(const Json& row) {
    QbSignRow read{.day = row["day"].asInt(), .name = _LANG(row["name"].asString())};
    for (const Json& award : row["award"]) read.award.push_back(award.as<AwardItem>());
    for (const Json& extra : row["activity_award"])
        read.activityAward.push_back({extra["type"].asInt(), extra["currencyId"].asInt()});
    return read;
}

// Searches from the front, so of two entries with the same type the first one wins. With the pairs
// {1, 7} and {2, 9}, type 2 gives 9 and type 3 gives 0.
int QbSignRow::currencyFor(int codeType) const {
    for (const QbCurrency& extra : activityAward) {
        if (extra.type == codeType) return extra.currencyId;
    }
    // Stands for "no currency", so no entry of the table may use 0 as a real currency id.
    return 0;
}

// `activityId` is merely carried along: whether that activity is open changes with the clock, so
// it has to be asked when the tabs are shown.
DailySignConfigRow DailySignConfigRow::fromJson(const Json& row) {
    return {.id = row["id"].asInt(),
            .rank = row["rank"].asInt(),
            .viewName = row["viewName"].asString(),
            .titleName = _LANG(row["titleName"].asString()),
            .activityId = row["activityId"].asInt()};
}

}  // namespace reef
