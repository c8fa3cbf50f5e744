#include "app/models/login/login_model.h"

#include <algorithm>

#include "app/controllers/buried_ctrl.h"
#include "app/global.h"
#include "app/my_app.h"
#include "engine/time/device_clock.h"

namespace reef {
namespace {

/// The end of the year 9999. Holding a server's clock below it keeps every sum with the offsets in range.
constexpr std::int64_t LATEST_TIME = 253402300799;

}  // namespace

void LoginModel::setAuthInfo(AuthInfo info) {
    authInfo_ = std::move(info);
    app->lasting<BuriedPlayer>().accountName = authInfo_.accountName;
    dispatchEvent(EVENT_AUTH, {authInfo_.loginAccountName, authInfo_.password});
}

std::optional<std::string> LoginModel::getServerName() const {
    for (const ServerInfo& server : authInfo_.serverList) {
        if (server.sid == serverId_) return server.name;
    }
    return std::nullopt;
}

void LoginModel::setServerTime(std::int64_t time) {
    time = std::clamp<std::int64_t>(time, 0, LATEST_TIME);
    wholeOffset_ = deviceClock().seconds() - time;
    fineOffset_ = deviceClock().now() - static_cast<double>(time);
}

std::int64_t LoginModel::serverSeconds() const {
    return deviceClock().seconds() - wholeOffset_;
}

double LoginModel::serverNow() const {
    return deviceClock().now() - fineOffset_;
}

void LoginModel::setPlayerStatus(PlayerStatus status) {
    playerStatus_ = std::move(status);
    dispatchEvent(EVENT_GET_PLAYER_STATUS_SUC);
}

void LoginModel::setNoticeInfo(std::optional<NoticeInfo> info) {
    noticeInfo_ = std::move(info);
    dispatchEvent(EVENT_NOTICE_INFO);
}

bool LoginModel::checkMaintainNotice() const {
    return noticeInfo_ && std::ranges::count(noticeInfo_->announce, NoticeType::MAINTAIN, &Notice::type) > 0;
}

void LoginModel::setLoginType(LoginType type) {
    loginType_ = type;
    dispatchEvent(EVENT_LOGIN_TYPE, type);
}

bool LoginModel::isBindTarvoUser() const {
    return !global().USE_SDK || (tarvoUser_ && tarvoUser_->tarvoUserId);
}

void LoginModel::bindTarvoUserSuc() {
    if (tarvoUser_) tarvoUser_->tarvoUserId = true;
    dispatchEvent(EVENT_BIND_TARVO_SUC);
}

bool LoginModel::isOpenDownload() const {
    return downType_ && downType_->flag != DownType::Flag::CLOSED && downType_->flag != DownType::Flag::SWITCHED;
}

bool LoginModel::isAlertDownload() const {
    return isOpenDownload() && downType_->flag != DownType::Flag::HALF_REMIND;
}

}  // namespace reef
