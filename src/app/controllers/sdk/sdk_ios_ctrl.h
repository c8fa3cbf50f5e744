/*
 * Declares the iOS side of the facade, where simple operations forward straight to `call` and the
 * others build their arguments first. Queries convert the answer to an optional, so that null
 * reads as no value. Operations that not every build has pass through `callIfSupported`, which
 * spares an unlisted method the native call.
 */
#pragma once

#include "app/controllers/sdk_facade.h"

namespace reef {

/// The facade for iOS, whose native class is `AppController`.
class SdkIOSCtrl : public SdkFacade {
public:
    std::optional<int> getCurrChannel() override;
    std::optional<std::int64_t> getAppID() override;
    // Asked afresh each time, as nothing here keeps the answer.
    std::optional<int> getVersionCode() override { return call("getVersionCode").as<std::optional<int>>(); }
    std::optional<std::string> getAppName() override { return call("getAppName").as<std::optional<std::string>>(); }

    // `customData` goes unused on iOS; the call carries `cpId_`, `gameId_` and `appKey_` instead.
    void login(std::string_view customData = {}) override;
    void logout() override { call("logout"); }
    void switchLogin() override { call("switchLogin"); }
    void submitExtraData(const RoleData& role) override;
    void showAccountCenter() override { call("showAccountCenter"); }
    void postGiftCode(const std::string& code) override { call("postGiftCode", Json::array({code})); }
    void exit() override { call("exit"); }
    void pay(const PayParams& order) override;

    void shareToWechat(const std::string& url, const std::string& content, ShareCallback callback) override;
    void shareToFriend(const std::string& url, const std::string& content, ShareCallback callback) override;

    void startPush() override { callIfSupported("startPush"); }
    void stopPush() override { callIfSupported("stopPush"); }
    void addTags(const Json& tags) override;
    void removeTags(const Json& tags) override;
    void addAlias(const std::string& alias) override;
    void removeAlias(const std::string& alias) override;
    std::optional<std::string> getDeviceToken() override;

protected:
    Json call(std::string_view methodName, const Json& args = {}, std::string_view argSign = {},
              NativeCallback callback = {}) override;

private:
    void setCallback() override;
    void onLogin(const Json& result) override;
    // Gives null for an unlisted method, the same as a call without an answer, so `getDeviceToken`
    // comes out empty in both cases.
    Json callIfSupported(std::string_view method, const Json& args = {});

    /// What a channel's build may fix here rather than ask the native part for. This build fixes none.
    std::optional<int> channelId_;
    std::optional<std::int64_t> appId_;
    // This and the next two are read only by `login`, which passes them on even when they hold no
    // value.
    std::optional<int> cpId_;
    std::optional<int> gameId_;
    std::optional<std::string> appKey_;
};

}  // namespace reef
