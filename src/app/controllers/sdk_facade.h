#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/controllers/ctrl_base.h"
#include "app/models/shop/pay_params.h"
#include "utils/json.h"

namespace reef {

/// What the channel is told about the player's role.
struct RoleData {
    enum class Occasion { SERVER_CHOSEN = 1, ROLE_CREATED, GAME_ENTERED, LEVEL_UP, GAME_LEFT };

    Occasion dataType = Occasion::GAME_ENTERED;
    int roleID = 0;
    std::string roleName;
    int roleLevel = 1;
    std::optional<int> serverID;
    std::optional<std::string> serverName;
    std::int64_t moneyNum = 0;
    int vipLv = 1;
    std::string unionName;
};

/// The game's one way to the channel SDK in the app's native part, reached with `sdk()`. It is `SdkIOSCtrl` on iOS and
/// `SdkCtrl` elsewhere. An operation that a platform does not pass on does nothing, and such a query gives nothing.
/// The native entry is switched off on both, so for now no answer and no callback ever comes from outside.
class SdkFacade : public CtrlBase {
public:
    /// The numbers are shared with the native part.
    enum CallbackType {
        TYPE_INIT = 1,
        TYPE_LOGIN,
        TYPE_LOGOUT,
        TYPE_SWITCH,
        TYPE_PAY,
        TYPE_DEFAULT_EXIT,
        TYPE_RESULT,
        TYPE_SHARE,
        TYPE_SHOW_PAYVIEW,
    };
    /// Gets the native result as JSON text, which is empty when there is none.
    using NativeCallback = std::function<void(std::string_view result)>;
    using ShareCallback = std::function<void()>;

    /// Whether this build's "interface.json" lists the method.
    bool isSupportMethod(std::string_view name) const;

    virtual std::optional<int> getLogicChannel() { return {}; }
    virtual std::optional<int> getCurrChannel() { return {}; }
    virtual std::optional<std::int64_t> getAppID() { return {}; }
    virtual std::optional<int> getVersionCode() = 0;
    virtual std::optional<std::string> getAppName() = 0;
    virtual std::optional<std::string> installApk(const std::string& /*url*/) { return {}; }

    /// `customData` is "QQ", "WX" or empty for the channel's own choice.
    virtual void login(std::string_view /*customData*/ = {}) {}
    virtual void logout() {}
    virtual void switchLogin() {}
    virtual void setUserId(std::int64_t /*userId*/) {}
    virtual void submitExtraData(const RoleData&) {}
    virtual void showAccountCenter() {}
    virtual void realNameRegister() {}
    virtual void queryAntiAddiction() {}
    virtual void postGiftCode(const std::string& /*code*/) {}
    virtual void exit() {}
    virtual void pay(const PayParams& order) = 0;

    /// To a chat, and to the moments. The callback runs when the share has succeeded, unless another has begun since.
    virtual void shareToWechat(const std::string& url, const std::string& content, ShareCallback callback) = 0;
    virtual void shareToFriend(const std::string& url, const std::string& content, ShareCallback callback) = 0;

    virtual void startPush() {}
    virtual void stopPush() {}
    virtual void addTags(const Json& /*tags*/) {}
    virtual void removeTags(const Json& /*tags*/) {}
    virtual void addAlias(const std::string& /*alias*/) {}
    virtual void removeAlias(const std::string& /*alias*/) {}
    virtual std::optional<std::string> getDeviceToken() { return {}; }

    /// Asks whether to leave the game.
    void defaultExit();
    /// The outcome of a payment, as {code, msg}.
    static void onResult(const Json& result);

protected:
    void onCreate() override;

    /// The native entry. `args` is a list on Android, described by `argSign`, and a record on iOS. Null is no answer.
    virtual Json call(std::string_view methodName, const Json& args = {}, std::string_view argSign = {},
                      NativeCallback callback = {}) = 0;
    virtual void setCallback() = 0;
    /// What the native part is to call for that type. It does nothing once this facade has been reset.
    NativeCallback callbackFor(CallbackType type);

    virtual void onLogin(const Json& result) = 0;
    void awaitShare(ShareCallback callback) { shareCallback_ = std::move(callback); }

private:
    void handle(CallbackType type, const Json& result);
    static void onLogout();
    void onShare();
    static void onShowPayView(const Json& result);

    ShareCallback shareCallback_;
};

/// This platform's facade.
std::shared_ptr<SdkFacade> sdk();

}  // namespace reef
