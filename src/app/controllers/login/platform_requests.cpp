#include "app/controllers/login/platform_form.h"
#include "app/controllers/login_ctrl.h"
#include "app/controllers/sdk_facade.h"
#include "app/global.h"
#include "app/models/login/login_const.h"
#include "app/models/login/platform_ids.h"
#include "app/models/login/stored_accounts.h"
#include "app/my_app.h"
#include "app/utils/lang.h"
#include "app/views/login/login_params.h"
#include "app/views/login/platform_params.h"
#include "app/views/view_manager.h"
#include "engine/base/log.h"
#include "engine/system/key_value_store.h"
#include "utils/http/http.h"

namespace reef {
namespace {

constexpr int LOGIN_BY_PASSWORD = 1;

void showMessage(const Json& data) {
    if (const std::string message = data["msg"].asString(); !message.empty())
        viewManager->showTip(message, LOGIN_TIP_POSITION);
}

HttpCtrl::Callback showingMessage(HttpCtrl::Callback then) {
    return [then = std::move(then)](const Json& data) {
        showMessage(data);
        if (then) then(data);
    };
}

void handleSdkHttpResponse(int status, const std::string& body, const HttpCtrl::Callback& callback) {
    const auto reply = HttpCtrl::gotThrough(status) ? Json::parse(body) : std::nullopt;
    if (!reply) return viewManager->showTip(_LANG("REQUEST_SERVER_DATA_FAILURE"), LOGIN_TIP_POSITION);
    if (HttpCtrl::errorCodeOf(*reply) != LoginConst::SpecialErrorCode::SUCCESS) return showMessage((*reply)["data"]);
    callback((*reply)["data"]);
}

void _recordAccountInfo(const Credentials& credentials) {
    storedAccounts::setCurrent(credentials);
    storedAccounts::remember(credentials);
}

}  // namespace

void LoginCtrl::specialLogin(const std::string& account, const std::string& password) {
    callPlatform({{"method", "login"}, {"account", account}, {"password", password}, {"type", LOGIN_BY_PASSWORD}},
                 [this, enter = enteringAs({account, password})](const Json& data) {
                     getModel().setTarvoUserData({.tarvoUserId = true});
                     enter(data);
                 });
}

void LoginCtrl::getFastRegister() {
    callPlatform({{"method", "getFastRegister"}}, [](const Json& data) {
        viewManager->close(SDK_LOGIN_VIEW);
        viewManager->showView(SDK_REG_VIEW, SdkRegParams{data["account"].asString()});
    });
}

void LoginCtrl::specialRegisterUser(const std::string& account, const std::string& password) {
    callPlatform({{"method", "normalRegister"}, {"account", account}, {"password", password}},
                 enteringAs({account, password}));
    behaviorRecord("enterRegister");
}

void LoginCtrl::specialGetVerifyCode(const std::string& phoneNum) {
    callPlatform({{"method", "mobileRegister"}, {"mobile", phoneNum}}, showMessage);
}

void LoginCtrl::specialVerifyCode(const std::string& phoneNum, const std::string& code, const std::string& pwd) {
    callPlatform({{"method", "mobileCheckActiveNum"}, {"mobile", phoneNum}, {"code", code}},
                 [this, phoneNum, pwd](const Json&) { specialRegisterPhone(phoneNum, pwd); });
}

void LoginCtrl::specialRegisterPhone(const std::string& phoneNum, const std::string& password) {
    callPlatform({{"method", "mobileSetPassWord"}, {"mobile", phoneNum}, {"password", password}},
                 enteringAs({phoneNum, password}));
}

void LoginCtrl::specialPwdCheckAccount(const std::string& phoneNum) {
    callPlatform({{"method", "pwdCheckAccount"}, {"account", phoneNum}},
                 [this, phoneNum](const Json&) { specialPwdSendActiveNum(phoneNum); });
}

void LoginCtrl::specialPwdSendActiveNum(const std::string& phoneNum) {
    callPlatform({{"method", "pwdSendActiveNum"}, {"mobile", phoneNum}}, showMessage);
}

void LoginCtrl::specialPwdCheckActiveNum(const std::string& phoneNum, const std::string& code, Callback callback) {
    callPlatform({{"method", "pwdCheckActiveNum"}, {"mobile", phoneNum}, {"code", code}},
                 showingMessage(std::move(callback)));
}

void LoginCtrl::specialPwdResetPassword(const std::string& phoneNum, const std::string& password, Callback callback) {
    callPlatform({{"method", "pwdResetPassword"}, {"mobile", phoneNum}, {"password", password}},
                 showingMessage(std::move(callback)));
}

void LoginCtrl::specialRegister(const std::string& account, const std::string& password, const std::string& openId,
                                const ChannelLogin& sdkParams) {
    callPlatform({{"method", "specialRegister"}, {"account", account}, {"password", password}, {"openId", openId}},
                 [this, account, password, sdkParams](const Json& userId) {
                     storedAccounts::setCurrent({account, password});
                     keyValueStore().setBool("isBind", true);
                     lockUserTarvoId(userId.asString(), sdkParams);
                 });
}

void LoginCtrl::loginKorvelSDK(const Json& value) {
    const SpecialParams* special = SpecialParams::ofThisChannel();
    if (special == nullptr) return;
    const std::int64_t appId = sdk()->getAppID().value_or(special->appId);
    const auto onVerified = [this, appId](const Json& data) {
        getModel().setTarvoUserData({.tarvoUserId = true});
        sdk()->setUserId(data["userID"].asInt64());
        // These screens have done their work, and the first has no close button.
        viewManager->close(SDK_LOGIN_VIEW);
        viewManager->close(SDK_REG_VIEW);
        auto user = data.as<ChannelLogin>();
        user.channelID = global().PID;
        user.appID = appId;
        sdkLoginSuc(user);
    };
    postToPlatform("login.php", verificationForm(*special, appId, value["sessionId"].asString()), onVerified, false);
}

void LoginCtrl::sdkLogin(const ChannelLogin& params) {
    if (global().PID == BINDING_CHANNEL_PID) return getTarvoUserId(params);
    getModel().setTarvoUserData({.tarvoUserId = true});
    behaviorRecord("enterLogin");
    sdkLoginSuc(params);
}

void LoginCtrl::sdkLoginSuc(const ChannelLogin& params) {
    logInfo("channel user {} has logged in", params.userID);
}

void LoginCtrl::getTarvoUserId(const ChannelLogin& sdkParams) {
    behaviorRecord("enterTarvoLogin");
    call({{"method", "getTarvoUserId"}, {"uid", sdkParams.userID}}, [this, sdkParams](const ApiReply& reply) {
        getModel().setTarvoUserData({isSet(reply.data["tarvoUserId"]), sdkParams});
        sdkLoginSuc(sdkParams);
    });
}

void LoginCtrl::lockUserTarvoId(const std::string& uid, const ChannelLogin& sdkParams) {
    behaviorRecord("enterTarvoRegister");
    call({{"method", "lockUserTarvoId"}, {"uid", sdkParams.userID}, {"tarvoUserId", uid}},
         [this](const ApiReply& reply) {
             if (!reply.ok()) return viewManager->showTip(_LANG("SDK_BIND_FAILED"), LOGIN_TIP_POSITION);
             getModel().bindTarvoUserSuc();
             viewManager->close(LOGIN_BIND_ACCOUNT);
         });
}

HttpCtrl::Callback LoginCtrl::enteringAs(Credentials credentials) {
    return [this, credentials = std::move(credentials)](const Json& data) {
        _recordAccountInfo(credentials);
        loginKorvelSDK(data);
    };
}

void LoginCtrl::callPlatform(HttpParams params, Callback onSuccess) {
    postToPlatform("api.php", _getSdkHttpParams(std::move(params)), std::move(onSuccess), true);
}

void LoginCtrl::postToPlatform(const char* path, std::string form, Callback onSuccess, bool showRequest) {
    if (showRequest) viewManager->showRequest();
    app->http().post(
        global().PLATFORM_API + path, std::move(form),
        [alive = keepAlive(), onSuccess = std::move(onSuccess), showRequest](int status, const std::string& body) {
            if (showRequest) viewManager->hideRequest();
            handleSdkHttpResponse(status, body, onSuccess);
        });
}

}  // namespace reef
