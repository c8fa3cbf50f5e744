#include "app/controllers/login_ctrl.h"

#include "app/controllers/login/account_login.h"
#include "app/controllers/login/game_server_login.h"
#include "app/controllers/sdk_facade.h"
#include "app/global.h"
#include "app/models/login/platform_ids.h"
#include "app/my_app.h"
#include "app/utils/lang.h"
#include "app/views/view_manager.h"
#include "engine/system/device.h"
#include "utils/http/http.h"

namespace reef {
namespace {

const ControllerRegistration<LoginCtrl> registration;

constexpr bool WITHOUT_OVERLAY = false;
constexpr double TARVO_LOGIN_DELAY = 1;

/// With the channel SDK in use, the service wants to know which app and device is asking.
HttpParams withSdkFields(HttpParams params) {
    if (global().USE_SDK) {
        params["appId"] = sdk()->getAppID();
        params["imei"] = device().identifier();
    }
    return params;
}

/// Posts a log entry as it stands, outside the reply rule: nobody waits for it, and nobody hears of its failure.
void postLog(const std::string& url, std::string_view method, HttpParams fields) {
    fields.insert({{"method", method},
                   {"sign", HttpCtrl::getSign(method)},
                   {"pid", global().PID},
                   {"imeiOrIdfa", device().identifier()}});
    app->http().post(url, HttpCtrl::getHttpParam(fields), [](int, const std::string&) {});
}

}  // namespace

LoginCtrl::LoginCtrl()
    : gameServer_(std::make_unique<GameServerLogin>(*this)),
      accountLogin_(std::make_unique<AccountLogin>(getModel(), [this](const ServerInfo& server) {
          const AuthInfo& auth = getModel().getAuthInfo();
          gameServer_->connectServer({server.addr, server.port, server.sid, auth.accountName, auth.time, auth.token});
      })) {}

LoginCtrl::~LoginCtrl() = default;

void LoginCtrl::reset() {
    accountLogin_->dropCallbacks();
    gameServer_->reset();
    Controller::reset();
}

void LoginCtrl::authLogin(const std::string& account, const std::string& password) {
    if (!global().USE_SDK) return accountLogin_->logIn({account, password});
    if (!usesTarvoAccounts(global().PID)) return sdk()->login();
    after(TARVO_LOGIN_DELAY, [] { sdk()->login(); });
}

void LoginCtrl::_register(const std::string& account, const std::string& password) {
    accountLogin_->registerAccount({account, password});
}

void LoginCtrl::createRole(const std::string& nickname, int avatar) {
    gameServer_->createRole(nickname, avatar);
}

void LoginCtrl::getServerTime() {
    gameServer_->getServerTime();
}

void LoginCtrl::getPlayerStatus() {
    // The service keeps one set of switches for all platforms, under this name.
    const HttpParams params{
        {"method", "getSwitchStatus"}, {"url", global().AUTH_URL}, {"versionCode", Global::VERSION}, {"os", "android"}};
    const auto store = [this](const ApiReply& reply) {
        getModel().setPlayerStatus(reply.data[Global::VERSION].as<PlayerStatus>());
    };
    call(withSdkFields(params), store, WITHOUT_OVERLAY);
}

void LoginCtrl::getNoticeInfo() {
    const auto store = [this](const ApiReply& reply) { getModel().setNoticeInfo(NoticeInfo::read(reply.data)); };
    call({{"method", "getNoticeInfo"}, {"url", global().AUTH_URL}}, store, WITHOUT_OVERLAY);
}

void LoginCtrl::getCustomerCenter() {
    const auto store = [this](const ApiReply& reply) {
        getModel().setCustomerData({reply.data["content"].asString()});
    };
    call({{"method", "getCustomerCenter"}}, store, WITHOUT_OVERLAY);
}

void LoginCtrl::getPayChoseInfo() {
    // "channelld", with two small Ls, is how the service spells it in this query.
    const std::string url = global().AUTH_URL + "?pid=" + Json(global().PID).asString() +
                            "&channelld=" + Json(global().CHANNEL_ID).asString() + "&method=getChargeConfig";
    const auto store = [this](const ApiReply& reply) {
        if (const auto items = GamePayItems::parse(reply.data["chargeids"].asString()))
            getModel().setGamePayItems(*items);
    };
    call({{"method", "getChargeConfig"}, {"url", url}}, store, WITHOUT_OVERLAY);
}

void LoginCtrl::getDownUrl() {
    const auto store = [this](const ApiReply& reply) {
        if (!reply.data.has("flag")) return;
        getModel().setDownType({reply.data["flag"].as<DownType::Flag>(), reply.data["downloadUrl"].asString()});
    };
    call(withSdkFields({{"method", "getDownUrl"}, {"versionCode", Global::VERSION_CODE}}), store, WITHOUT_OVERLAY);
}

void LoginCtrl::getLoginType() {
    call(withSdkFields(
             {{"method", "getLoginType"}, {"appId", sdk()->getAppID()}, {"versionCode", Global::VERSION_CODE}}),
         [this](const ApiReply& reply) { getModel().setLoginType({isExactlyTrue(reply.data["isQQWeixinLogin"])}); });
}

void LoginCtrl::getRoleLuckyRounds(std::int64_t roleId) {
    call({{"method", "getRoleLuckyRounds"}, {"serverId", getModel().getServerId()}, {"roleId", roleId}},
         [this](const ApiReply& reply) {
             getModel().setRecordsData(reply.data.isArray() ? reply.data : Json::array());
         });
}

void LoginCtrl::getCodeStr() {
    call({{"method", "getCouponMsg"}}, [this](const ApiReply& reply) {
        getModel().setCodeStr(reply.data["message"].as<std::optional<std::string>>());
    });
}

void LoginCtrl::getAccountAndPwd() {
    call({{"method", "fastRegister"}, {"udId", device().identifier()}}, [this](const ApiReply& reply) {
        const Credentials guest{reply.data["accountName"].asString(), reply.data["pwd"].asString()};
        if (!reply.ok() || guest.account.empty()) return viewManager->showTip(_LANG("REQUEST_SERVER_DATA_FAILURE"));
        getModel().setAccountAndPwd(guest);
    });
}

void LoginCtrl::saveDeviceToken(std::int64_t roleId) {
    if (!global().USE_SDK) return;
    call({{"method", "saveDeviceToken"},
          {"roleId", roleId},
          {"deviceToken", sdk()->getDeviceToken()},
          {"os", platformName(device().platform())}},
         {}, WITHOUT_OVERLAY);
}

void LoginCtrl::behaviorRecord(std::string_view flag) {
    if (!global().USE_SDK) return;
    postLog(global().SHOP_URL, "accountStepLog",
            {{"flag", flag},
             {"accName", accountField()},
             {"sid", gameServer_->sid()},
             {"channel_id", global().CHANNEL_ID}});
}

void LoginCtrl::setLastServer() {
    if (!global().USE_SDK) return;
    postLog(global().AUTH_URL, "setLastServer",
            {{"accName", accountField()}, {"sid", gameServer_->sid()}, {"channelId", global().CHANNEL_ID}});
}

void LoginCtrl::_loginInfoLog() {
    const HttpParams params{{"method", "loginInfoLog"},      {"url", global().AUTH_URL},
                            {"accName", accountField()},     {"sid", gameServer_->sid()},
                            {"udId", device().identifier()}, {"channel_id", global().CHANNEL_ID}};
    const auto store = [this](const ApiReply& reply) { getModel().setLoginInfo(reply.data); };
    call(params, store, WITHOUT_OVERLAY);
}

void LoginCtrl::call(HttpParams params, std::function<void(const ApiReply&)> handler, bool showRequest) {
    auto unwrap = [handler = std::move(handler)](const Json& reply) {
        if (handler) handler({errorCodeOf(reply), reply["data"]});
    };
    request(std::move(params), std::move(unwrap), showRequest);
}

void LoginCtrl::onHttpResponse(int status, const std::string& body, const Callback& callback, bool showRequest) {
    if (!gotThrough(status)) getModel().sendChangeLoginStatus(false);
    if (const auto reply = readReply(status, body, showRequest)) callback(*reply);
}

Json LoginCtrl::accountField() const {
    const std::string& account = accountLogin_->account();
    return account.empty() ? Json() : Json(account);
}

}  // namespace reef
