/*
 * Turns facade operations on iOS into named native calls and reads the answers to queries as
 * optionals. Tag, alias and push operations first ask whether the method is listed. Callbacks are
 * registered on creation; a login result comes back through one of them, gets its channel id and
 * is handed to `LoginCtrl`.
 */
#include "app/controllers/sdk/sdk_ios_ctrl.h"

#include "app/controllers/login_ctrl.h"
#include "app/controllers/sdk/sdk_records.h"
#include "app/global.h"
#include "app/views/view_manager.h"
#include "engine/base/log.h"

namespace reef {
namespace {

const ControllerRegistration<SdkIOSCtrl> registration{SDK_IOS_MODULE};

constexpr double FEN_PER_YUAN = 100;

}  // namespace

Json SdkIOSCtrl::call(std::string_view, const Json&, std::string_view, NativeCallback) {
    logInfo("AppController is switched off");
    return {};
}

Json SdkIOSCtrl::callIfSupported(std::string_view method, const Json& args) {
    return isSupportMethod(method) ? call(method, args) : Json();
}

void SdkIOSCtrl::setCallback() {
    // Ends at 8, one short of Android: TYPE_SHOW_PAYVIEW is not registered here.
    for (int type = TYPE_INIT; type <= TYPE_SHARE; ++type) {
        call("setCallback", Json::object({{"type", type}}), {}, callbackFor(static_cast<CallbackType>(type)));
    }
}

std::optional<int> SdkIOSCtrl::getCurrChannel() {
    // A value fixed in the member wins over the native answer, even if it is 0, since only its
    // presence is tested.
    return channelId_ ? channelId_ : call("getCurrChannel", Json::object()).as<std::optional<int>>();
}

std::optional<std::int64_t> SdkIOSCtrl::getAppID() {
    return appId_ ? appId_ : call("getAppID").as<std::optional<std::int64_t>>();
}

void SdkIOSCtrl::login(std::string_view) {
    call("login", Json::object({{"cpId", cpId_}, {"gameId", gameId_}, {"appKey", appKey_}}));
}

void SdkIOSCtrl::submitExtraData(const RoleData& role) {
    // The role travels as JSON text inside the record, whereas `pay` hands its record over as it
    // is.
    call("submitExtraData", Json::object({{"extraData", roleRecord(role).dump()}}));
}

void SdkIOSCtrl::pay(const PayParams& order) {
    if (global().PID == QQ_WALLET_PID) {
        viewManager->showView(PAY_VIEW_SHOUQ, order);
    } else {
        // The order holds whole fen, and the native part gets yuan in the same field: 1250 becomes
        // 12.5. Dividing as doubles keeps the fraction that integer division would drop.
        call("pay", payRecord(order).set("price", static_cast<double>(order.price) / FEN_PER_YUAN));
    }
}

void SdkIOSCtrl::shareToWechat(const std::string& url, const std::string& content, ShareCallback callback) {
    // Stored before the call, so that a result arriving while the call still runs finds its
    // callback.
    awaitShare(std::move(callback));
    call("shareToWechat", Json::object({{"url", url}, {"content", content}}));
}

void SdkIOSCtrl::shareToFriend(const std::string& url, const std::string& content, ShareCallback callback) {
    awaitShare(std::move(callback));
    call("shareToFriend", Json::object({{"url", url}, {"content", content}}));
}

void SdkIOSCtrl::addTags(const Json& tags) {
    callIfSupported("addTags", Json::object({{"tag", tags.dump()}}));
}

void SdkIOSCtrl::removeTags(const Json& tags) {
    callIfSupported("removeTags", Json::object({{"tag", tags.dump()}}));
}

void SdkIOSCtrl::addAlias(const std::string& alias) {
    callIfSupported("addAlias", Json::object({{"alias", alias}}));
}

void SdkIOSCtrl::removeAlias(const std::string& alias) {
    callIfSupported("removeAlias", Json::object({{"alias", alias}}));
}

std::optional<std::string> SdkIOSCtrl::getDeviceToken() {
    return callIfSupported("getDeviceToken").as<std::optional<std::string>>();
}

void SdkIOSCtrl::onLogin(const Json& result) {
    // Not every channel marks its successes, so only a stated failure counts as one.
    if (!result.isObject() || result.empty() || result["isSuc"] == Json(false)) return;
    auto user = result.as<ChannelLogin>();
    // Replaces any channel the record named. The app id is not filled in here, unlike on Android.
    user.channelID = getCurrChannel();
    controller<LoginCtrl>()->sdkLogin(user);
}

}  // namespace reef
