/*
 * Declares the Android side of the facade, where the answer to a query depends on whether the
 * method is listed as supported. The base class reaches `setCallback` and `onLogin` virtually, the
 * first on creation and the second when a login result comes in.
 */
#pragma once

#include "app/controllers/sdk_facade.h"

namespace reef {

/// The facade for Android, whose native class is `SDKHelper`. It passes on only its callbacks and payments.
class SdkCtrl : public SdkFacade {
public:
    std::optional<int> getVersionCode() override;
    std::optional<std::string> getAppName() override;
    std::optional<std::string> installApk(const std::string& url) override;
    void pay(const PayParams& order) override;
    void shareToWechat(const std::string& url, const std::string& content, ShareCallback callback) override;
    void shareToFriend(const std::string& url, const std::string& content, ShareCallback callback) override;

protected:
    Json call(std::string_view methodName, const Json& args = {}, std::string_view argSign = {},
              NativeCallback callback = {}) override;

private:
    void setCallback() override;
    void onLogin(const Json& result) override;
    void share(std::string_view method, ShareCallback callback);

    // Gives the fallback for an unlisted method and nothing for a listed one: `getVersionCode` is
    // 0 when unlisted, but an empty optional when listed.
    template <class Value>
    std::optional<Value> unlessSupported(std::string_view method, Value fallback) const {
        return isSupportMethod(method) ? std::nullopt : std::optional(std::move(fallback));
    }
};

}  // namespace reef
