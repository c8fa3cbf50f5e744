#include "app/models/login/login_records.h"

#include <algorithm>

#include "utils/json.h"

namespace reef {

bool isSet(const Json& flag) {
    return flag.isBool() ? flag.asBool() : !flag.isNull();
}

bool isExactlyTrue(const Json& flag) {
    return flag.isBool() && flag.asBool();
}

ServerInfo ServerInfo::fromJson(const Json& record) {
    return {.addr = record["addr"].asString(),
            .port = record["port"].as<std::uint16_t>(),
            .sid = record["sid"].asInt(),
            .name = record["name"].asString(),
            .allowStatus = isSet(record["allowStatus"]),
            .openTime = record["openTime"].asInt64()};
}

AuthInfo AuthInfo::fromJson(const Json& record) {
    return {.accountName = record["accountName"].asString(),
            .serverList = record["serverList"].as<std::vector<ServerInfo>>(),
            .time = record["time"].asInt64(),
            .token = record["token"].asString()};
}

Notice Notice::fromJson(const Json& record) {
    return {record["type"].as<NoticeType>(), record["title"].asString(), record["content"].asString()};
}

std::optional<NoticeInfo> NoticeInfo::read(const Json& record) {
    if (!record.has("version")) return std::nullopt;
    return NoticeInfo{record["version"].asInt64(), record["announce"].as<std::vector<Notice>>()};
}

ChannelLogin ChannelLogin::fromJson(const Json& record) {
    return {.sdkUserID = record["sdkUserID"].asString(),
            .sdkUsername = record["sdkUsername"].asString(),
            .token = record["token"].asString(),
            .userID = record["userID"].asString(),
            .username = record["username"].asString(),
            .extension = record["extension"].asString(),
            .channelID = record["channelID"].as<std::optional<int>>(),
            .appID = record["appID"].as<std::optional<std::int64_t>>()};
}

std::optional<GamePayItems> GamePayItems::parse(const std::string& chargeIds) {
    enum Channel { WX = 1, ALI = 2, GP = 3, XL = 4, TELK = 5 };
    const auto channels = Json::parse(chargeIds);
    if (!channels || !channels->isArray()) return std::nullopt;
    const auto listed = [&](int channel) {
        return std::ranges::any_of(*channels, [channel](const Json& id) { return id.asInt() == channel; });
    };
    return GamePayItems{listed(WX), listed(ALI), listed(GP), listed(XL), listed(TELK)};
}

}  // namespace reef
