/*
 * Converts the treasure hunt's web replies, and the table of provinces, from JSON into plain
 * structs, and works out how full a round is. Each fromJson copies field by field and checks
 * nothing, so ranges and required fields are left to the code that uses the records. The
 * initializers name their fields, and C++ requires them in the order of declaration: moving a
 * field in the header means moving it here too.
 */
#include "app/models/fund/fund_records.h"

#include <algorithm>

#include "utils/json.h"

namespace reef {

FundPrizeItem FundPrizeItem::fromJson(const Json& record) {
    return {.itemId = record["itemId"].asInt(),
            .title = record["title"].asString(),
            .round = record["round"].asInt(),
            .count = record["count"].asInt(),
            .maxJoinNum = record["maxJoinNum"].asInt(),
            .image = record["image"].asString(),
            .md5 = record["md5"].asString()};
}

// The ticket id is read as 64 bits, since it may exceed the range of int.
FundPastRound FundPastRound::fromJson(const Json& record) {
    return {.round = record["round"].asInt(),
            .nickname = record["nickname"].asString(),
            .count = record["count"].asInt(),
            .ticketId = record["ticketId"].asInt64(),
            .logTime = record["logTime"].asString()};
}

FundCalcEntry FundCalcEntry::fromJson(const Json& record) {
    return {.time = record["time"].asString(),
            .num = record["num"].asString(),
            .nickname = record["nickname"].asString(),
            .flag = record["flag"].asBool()};
}

// The nested records are converted as a list of FundCalcEntry. aPoint stays text, while lucyNum
// becomes a 64-bit number.
FundCalcDetail FundCalcDetail::fromJson(const Json& record) {
    return {.aPoint = record["aPoint"].asString(),
            .maxJoinNum = record["maxJoinNum"].asInt(),
            .lucyNum = record["lucyNum"].asInt64(),
            .records = record["records"].as<std::vector<FundCalcEntry>>()};
}

// itemId and round together identify the entry: FundModel compares exactly these two to tell
// whether a result is unseen. leftTime is optional, so a round without a countdown differs from
// one whose countdown stands at 0. The card numbers stay text, which keeps leading zeros: "007"
// would turn into 7 as a number.
FundJoinRecord FundJoinRecord::fromJson(const Json& record) {
    return {.itemId = record["itemId"].asInt(),
            .round = record["round"].asInt(),
            .title = record["title"].asString(),
            .maxJoinNum = record["maxJoinNum"].asInt(),
            .image = record["image"].asString(),
            .md5 = record["md5"].asString(),
            .joinNum = record["joinNum"].asInt(),
            .leftNum = record["leftNum"].asInt(),
            .leftTime = record["leftTime"].as<std::optional<int>>(),
            .cardNums = record["cardNums"].as<std::vector<std::string>>(),
            .winJoinNum = record["winJoinNum"].asInt(),
            .winNickname = record["winNickname"].asString(),
            .winNum = record["winNum"].asInt64(),
            .winRoleId = record["winRoleId"].asInt(),
            .endTime = record["endTime"].asString(),
            .status = record["status"].asString()};
}

// leftTime is optional here for the same reason as in FundJoinRecord, but it comes after endTime,
// following this struct's own field order.
FundLatestRound FundLatestRound::fromJson(const Json& record) {
    return {.itemId = record["itemId"].asInt(),
            .round = record["round"].asInt(),
            .title = record["title"].asString(),
            .winJoinNum = record["winJoinNum"].asInt(),
            .maxJoinNum = record["maxJoinNum"].asInt(),
            .winNickname = record["winNickname"].asString(),
            .endTime = record["endTime"].asString(),
            .leftTime = record["leftTime"].as<std::optional<int>>(),
            .image = record["image"].asString(),
            .md5 = record["md5"].asString()};
}

// The price is a 64-bit number here, whereas ExchangeRecord carries its price as text.
ExchangeItem ExchangeItem::fromJson(const Json& record) {
    return {.itemId = record["itemId"].asInt(),
            .title = record["title"].asString(),
            .price = record["price"].asInt64(),
            .image = record["image"].asString(),
            .md5 = record["md5"].asString()};
}

// All four fields are kept as the text that was sent, so price and cTime need parsing before any
// arithmetic or comparison by value.
ExchangeRecord ExchangeRecord::fromJson(const Json& record) {
    return {.title = record["title"].asString(),
            .price = record["price"].asString(),
            .cTime = record["cTime"].asString(),
            .status = record["status"].asString()};
}

FundHelpEntry FundHelpEntry::fromJson(const Json& record) {
    return {.question = record["question"].asString(), .reply = record["reply"].asString()};
}

// The phone number stays text, which preserves a leading zero or plus sign.
// FundModel::checkAddress later tests only phoneNum and address, so the other fields may be empty
// in an address that it accepts.
DeliveryAddress DeliveryAddress::fromJson(const Json& record) {
    return {.phoneNum = record["phoneNum"].asString(),
            .name = record["name"].asString(),
            .province = record["province"].asString(),
            .city = record["city"].asString(),
            .address = record["address"].asString(),
            .qq = record["qq"].asString()};
}

float roundPercent(int count, int maxJoinNum) {
    // A count of 30 out of 120 gives 25, and 150 out of 120 is held at 100. The size is tested
    // first to avoid dividing by zero, and the casts keep the fraction that integer division would
    // drop.
    return maxJoinNum > 0 ? std::clamp(100 * static_cast<float>(count) / static_cast<float>(maxJoinNum), 0.0f, 100.0f)
                          : 0;
}

}  // namespace reef

namespace reef {

AreaRow AreaRow::fromJson(const Json& row) {
    AreaRow area{.id = row["id"].asInt(), .name = row["name"].asString()};
    // Cities are appended in the order of the JSON, which is the order that the form offers, so
    // sorting them here would change what the player sees. An empty list gives a province without
    // cities.
    for (const Json& city : row["citys"]) area.citys.push_back({city["id"].asInt(), city["name"].asString()});
    return area;
}

}  // namespace reef
