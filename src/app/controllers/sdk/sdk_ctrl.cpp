/*
 * Serves the SDK facade on Android, settling queries and shares on this side by means of the
 * supported-method list. Payments and callback registrations go through `call`, which logs the
 * method's name and answers null. A login result travels the other way: it reaches `onLogin` from
 * a registered callback, is completed with the channel and app ids, and goes on to `LoginCtrl`.
 */
#include "app/controllers/sdk/sdk_ctrl.h"

#include "app/controllers/login_ctrl.h"
#include "app/controllers/sdk/sdk_records.h"
#include "app/utils/lang.h"
#include "app/views/view_manager.h"
#include "engine/base/log.h"

namespace reef {
namespace {

const ControllerRegistration<SdkCtrl> registration{"sdk"};

}  // namespace

Json SdkCtrl::call(std::string_view methodName, const Json&, std::string_view, NativeCallback) {
    logInfo("SDKHelper is switched off: {}", methodName);
    return {};
}

void SdkCtrl::setCallback() {
    // Walks the types by number, 1 to 9, so a type added after TYPE_SHOW_PAYVIEW needs this bound
    // moved too.
    for (int type = TYPE_INIT; type <= TYPE_SHOW_PAYVIEW; ++type) {
        call("setCallback", Json::array({type}), "(II)V", callbackFor(static_cast<CallbackType>(type)));
    }
}

std::optional<int> SdkCtrl::getVersionCode() {
    return unlessSupported("getVersionCode", 0);
}

std::optional<std::string> SdkCtrl::getAppName() {
    return unlessSupported("getAppName", std::string());
}

std::optional<std::string> SdkCtrl::installApk(const std::string&) {
    return unlessSupported("installApk", std::string());
}

void SdkCtrl::pay(const PayParams& order) {
    call("pay", Json::array({payRecord(order).dump()}));
}

void SdkCtrl::shareToWechat(const std::string&, const std::string&, ShareCallback callback) {
    share("shareToWechat", std::move(callback));
}

void SdkCtrl::shareToFriend(const std::string&, const std::string&, ShareCallback callback) {
    share("shareToFriend", std::move(callback));
}

// The callback is kept only if neither the account check nor the method list turns the share down;
// on those two paths it is dropped unrun.
void SdkCtrl::share(std::string_view method, ShareCallback callback) {
    if (usesTarvoAccounts(getCurrChannel())) return viewManager->showTip(_LANG("FUNC_NOT_OPEN"));
    if (isSupportMethod(method)) return awaitShare(std::move(callback));
    viewManager->alert({.title = getAppName().value_or(""), .content = _LANG("SHARE_ERROR"), .size = SDK_ALERT_SIZE});
}

void SdkCtrl::onLogin(const Json& result) {
    // Stricter than on iOS: a record without `isSuc` is turned away as well.
    if (!isExactlyTrue(result["isSuc"])) return;
    auto user = result.as<ChannelLogin>();
    user.channelID = getCurrChannel();
    user.appID = getAppID();
    controller<LoginCtrl>()->sdkLogin(user);
}

}  // namespace reef
