#include "app/models/invite/invite_records.h"

#include "app/utils/lang.h"
#include "utils/json.h"

namespace reef {

InviteRow InviteRow::fromJson(const Json& row) {
    InviteRow gift{.award = row["award"].as<std::vector<AwardItem>>()};
    for (const Json& entry : row["content"])
        gift.content.push_back({.icon = entry[0].asString(), .name = _LANG(entry[1].asString())});
    return gift;
}

InviteRank InviteRank::fromJson(const Json& entry) {
    return {.nickname = entry["nickname"].asString(), .treasure_sum = entry["treasure_sum"].asInt64()};
}

InviteOrder InviteOrder::fromJson(const Json& entry) {
    return {.id = entry["id"].asString(),
            .treasure_num = entry["treasure_num"].asInt64(),
            .add_time = entry["add_time"].asString(),
            .status = entry["status"].asInt()};
}

InviteOrders InviteOrders::fromJson(const Json& data) {
    return {.list = data["list"].as<std::vector<InviteOrder>>(), .income = data["income"].asInt64()};
}

InviteText InviteText::fromJson(const Json& data) {
    return {.content = data["content"].asString(), .url = data["url"].asString()};
}

}  // namespace reef
