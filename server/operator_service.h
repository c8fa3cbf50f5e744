#pragma once

#include <string>
#include <vector>

#include "app/models/login/login_records.h"
#include "server/feature.h"

namespace reef::server {

/// What the game's operator decides and the web API passes on: the review mode, the feature switches, the notices, the
/// pay channels and the service texts. It also takes the client's login logs. A test changes the members as it likes,
/// once it has chosen the server's language, which words them anew.
class OperatorService : public Feature {
public:
    explicit OperatorService(LocalServer& server);

    /// False puts the clients of `reviewVersion` into the review mode.
    bool cdnStatus = true;
    std::string reviewVersion;
    /// The switch record, which is the same for every client version.
    Json switches = Json::object();
    /// A new device shows the notices by itself when `version` is above 0.
    NoticeInfo notices;
    std::string chargeIds = "[1,2,3,4,5]";
    std::string customerText;
    std::string couponMessage;
    bool isQQWeixinLogin = false;

private:
    ApiReply getNoticeInfo(const HttpRequest& request);
};

}  // namespace reef::server
