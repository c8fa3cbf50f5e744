#include "app/controllers/login/platform_form.h"

#include <fmt/format.h>

#include "app/global.h"
#include "app/utils/table.h"
#include "engine/system/crypto.h"
#include "engine/system/device.h"
#include "engine/time/random.h"

namespace reef {
namespace {

constexpr std::size_t NONCE_LENGTH = 16;

std::string _getRandomString(std::size_t length) {
    constexpr std::string_view CHARACTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string text(length, ' ');
    for (char& character : text) character = rng().pick(CHARACTERS);
    return text;
}

}  // namespace

SpecialParams SpecialParams::fromJson(const Json& row) {
    return {row["cpId"].asInt(), row["pId"].asInt(), row["channelId"].asInt(), row["gameId"].asInt(),
            row["appId"].asInt64()};
}

const SpecialParams* SpecialParams::ofThisChannel() {
    return global().PID ? _CONFIG<SpecialParams>().find(*global().PID) : nullptr;
}

std::string _getSdkHttpParams(HttpParams params) {
    const SpecialParams* special = SpecialParams::ofThisChannel();
    if (special == nullptr) return {};
    params.insert({{"nonceStr", _getRandomString(NONCE_LENGTH)},
                   {"gameId", special->gameId},
                   {"cpId", special->cpId},
                   {"channelId", global().CHANNEL_ID},
                   {"imei", device().identifier()},
                   {"mac", device().hardwareAddress()}});
    // The map's order is the sign's: ascending bytes.
    std::string signText;
    for (const auto& [name, value] : params) {
        if (!value.isNull()) signText += name + "=" + value.asString();
    }
    params["sign"] = md5(signText + global().PLATFORM_KEY);
    return HttpCtrl::getHttpParam(params);
}

std::string verificationForm(const SpecialParams& special, std::int64_t appId, const std::string& sessionId) {
    const std::string extension = "sessionId=" + sessionId;
    const std::string signText = fmt::format("appID={}&channelID={}&extension={}", appId, special.pId, extension);
    return HttpCtrl::getHttpParam({{"appID", appId},
                                   {"channelID", special.pId},
                                   {"logicChannelID", special.channelId},
                                   {"extension", extension},
                                   {"sign", md5(signText + global().PLATFORM_KEY)}});
}

}  // namespace reef
