#pragma once

#include <cstdint>
#include <string>

#include "app/controllers/http_ctrl.h"

namespace reef {

/// How the own account platform knows this game on one channel. Their key is a secret and stays out of the table: it
/// is `PLATFORM_KEY` of `global()`.
struct SpecialParams {
    static constexpr std::string_view TABLE = "sdk_special_config";

    int cpId = 0;
    int pId = 0;
    int channelId = 0;
    int gameId = 0;
    /// For when the channel SDK does not tell one.
    std::int64_t appId = 0;

    static SpecialParams fromJson(const Json& row);
    /// Null on a channel that has none.
    static const SpecialParams* ofThisChannel();
};

/// Completes and signs a form for the platform's API. The body is empty on a channel without special parameters.
std::string _getSdkHttpParams(HttpParams params);
/// The signed body of a login verification.
std::string verificationForm(const SpecialParams& special, std::int64_t appId, const std::string& sessionId);

}  // namespace reef
