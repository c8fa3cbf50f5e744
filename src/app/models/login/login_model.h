#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/models/login/login_records.h"
#include "app/models/login/player_status.h"
#include "app/models/model_base.h"
#include "utils/json.h"

namespace reef {

/// What the login road learns and the rest of the client reads afterwards: the account, the server and its clock, the
/// feature switches, the notices and the pay channels. It also carries the events between the login screens.
class LoginModel : public ModelBase {
public:
    /// An account login has succeeded with these credentials, as they were typed or stored.
    static constexpr Event<Credentials> EVENT_AUTH{"EVENT_AUTH"};
    static constexpr Event<LoginType> EVENT_LOGIN_TYPE{"EVENT_LOGIN_TYPE"};
    static constexpr Event<> EVENT_NOTICE_INFO{"EVENT_NOTICE_INFO"};
    static constexpr Event<> EVENT_BIND_TARVO_SUC{"EVENT_BIND_TARVO_SUC"};
    static constexpr Event<> EVENT_GET_PLAYER_STATUS_SUC{"EVENT_GET_PLAYER_STATUS_SUC"};
    static constexpr Event<> EVENT_CLOSE_NET_VIEW{"EVENT_CLOSE_NET_VIEW"};
    /// The player asks to switch to this account.
    static constexpr Event<Credentials> EVENT_CHANGE_COUNT{"EVENT_CHANGE_COUNT"};
    /// False: the login attempt has ended without entering the game.
    static constexpr Event<bool> EVENT_CHANGE_LOGIN_TYPE{"EVENT_CHANGE_LOGIN_TYPE"};
    /// A guest account has been made.
    static constexpr Event<Credentials> EVENT_GET_ACCOUNT_PWD{"EVENT_GET_ACCOUNT_PWD"};
    /// The reply code of a password reset by phone.
    static constexpr Event<int> EVENT_GET_ACCOUNT_PWD_BY_MSG{"EVENT_GET_ACCOUNT_PWD_BY_MSG"};
    static constexpr Event<> EVENT_UPDATE_CHANGE_PASSWORD{"EVENT_UPDATE_CHANGE_PASSWORD"};
    /// The array of the role's winning treasure-hunt records.
    static constexpr Event<Json> EVENT_LUCKY_ROUNDS{"EVENT_LUCKY_ROUNDS"};

    void setAuthInfo(AuthInfo info);
    const AuthInfo& getAuthInfo() const { return authInfo_; }
    /// Empty before a login.
    const std::string& getAccountName() const { return authInfo_.accountName; }
    /// The road's local checks. The account service is the judge, so they accept everything.
    static bool checkAccount(std::string_view) { return true; }
    static bool checkPwd(std::string_view) { return true; }

    void setServerId(int id) { serverId_ = id; }
    /// Both are absent before a connection.
    std::optional<int> getServerId() const { return serverId_; }
    std::optional<std::string> getServerName() const;

    /// Takes the server's clock, in seconds since the epoch.
    void setServerTime(std::int64_t time);
    /// Offsets, not times: the device's clock minus the server's, whole or with fractions. 0 until the server has told.
    std::int64_t getServerTime() const { return wholeOffset_; }
    double getDiffTimeToServer() const { return fineOffset_; }
    /// The server's present time.
    std::int64_t serverSeconds() const;
    double serverNow() const;

    void setPlayerStatus(PlayerStatus status);
    const PlayerStatus& getPlayerStatus() const { return playerStatus_; }
    bool isAppStore() const { return playerStatus_.isTrue(Switch::appstore); }

    void setNoticeInfo(std::optional<NoticeInfo> info);
    const std::optional<NoticeInfo>& getNoticeInfo() const { return noticeInfo_; }
    bool checkMaintainNotice() const;

    void setLoginInfo(Json info) { loginInfo_ = std::move(info); }
    void setCustomerData(CustomerData data) { customerData_ = std::move(data); }
    const std::optional<CustomerData>& getCustomerData() const { return customerData_; }
    void setGamePayItems(GamePayItems items) { payItems_ = items; }
    const GamePayItems& getGamePayItems() const { return payItems_; }
    /// The coupon message.
    void setCodeStr(std::optional<std::string> message) { codeStr_ = std::move(message); }
    const std::optional<std::string>& getCodeStr() const { return codeStr_; }

    /// The role was created during this login.
    void setNewRole(bool isNew) { newRole_ = isNew; }
    bool isNewRole() const { return newRole_; }
    /// A new-player guide has started during this login.
    void setGuideState(bool running) { guide_ = running; }
    bool isGuide() const { return guide_; }

    void setLoginType(LoginType type);
    const std::optional<LoginType>& getLoginType() const { return loginType_; }
    void setTarvoUserData(TarvoUserData data) { tarvoUser_ = std::move(data); }
    const std::optional<TarvoUserData>& getTarvoUserData() const { return tarvoUser_; }
    /// Always true without the channel SDK.
    bool isBindTarvoUser() const;
    void bindTarvoUserSuc();
    /// Whether the player must bind a phone before playing.
    static bool getBindStatus() { return false; }

    void setDownType(DownType record) { downType_ = std::move(record); }
    const std::optional<DownType>& getDownType() const { return downType_; }
    /// A newer package is on offer; with `isAlertDownload`, insistently.
    bool isOpenDownload() const;
    bool isAlertDownload() const;
    /// The offer has been shown during this login.
    void setShowDownload(bool shown) { showDownload_ = shown; }
    bool isShowDownload() const { return showDownload_; }

    /// These only tell the listeners.
    void sendChangeLoginStatus(bool status) { dispatchEvent(EVENT_CHANGE_LOGIN_TYPE, status); }
    void sendCloseNetView() { dispatchEvent(EVENT_CLOSE_NET_VIEW); }
    void changeCount(const Credentials& typed) { dispatchEvent(EVENT_CHANGE_COUNT, typed); }
    void setAccountAndPwd(const Credentials& guest) { dispatchEvent(EVENT_GET_ACCOUNT_PWD, guest); }
    void resetPwd(int errorCode) { dispatchEvent(EVENT_GET_ACCOUNT_PWD_BY_MSG, errorCode); }
    void changeOldPassword() { dispatchEvent(EVENT_UPDATE_CHANGE_PASSWORD); }
    void setRecordsData(const Json& records) { dispatchEvent(EVENT_LUCKY_ROUNDS, records); }

private:
    AuthInfo authInfo_;
    std::optional<int> serverId_;
    std::int64_t wholeOffset_ = 0;
    double fineOffset_ = 0;
    PlayerStatus playerStatus_;
    std::optional<NoticeInfo> noticeInfo_;
    Json loginInfo_;
    std::optional<CustomerData> customerData_;
    GamePayItems payItems_;
    std::optional<std::string> codeStr_;
    std::optional<LoginType> loginType_;
    std::optional<TarvoUserData> tarvoUser_;
    std::optional<DownType> downType_;
    bool newRole_ = false;
    bool guide_ = false;
    bool showDownload_ = false;
};

}  // namespace reef
