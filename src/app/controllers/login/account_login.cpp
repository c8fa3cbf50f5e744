/*
 * Takes an account name and password to the account service and ends with one open game server
 * given to `onServerChosen_`. Login and registration differ only in the form they post; both
 * replies run through the same parsing, which fills the model's auth info and then picks the
 * server. `attempt_` carries the credentials across these steps and is what the reply is judged
 * against. A stop reported by the service, a failed request or a closed server sets the login
 * status to false.
 */
#include "app/controllers/login/account_login.h"

#include "app/controllers/http_ctrl.h"
#include "app/controllers/login_ctrl.h"
#include "app/global.h"
#include "app/models/login/login_const.h"
#include "app/models/login/login_model.h"
#include "app/models/login/stored_accounts.h"
#include "app/my_app.h"
#include "app/utils/lang.h"
#include "app/views/login/login_params.h"
#include "app/views/view_manager.h"
#include "engine/base/format.h"
#include "engine/system/device.h"
#include "engine/time/device_clock.h"
#include "utils/http/http.h"

namespace reef {
namespace {

constexpr Size MAINTENANCE_ALERT_SIZE{300, 200};
constexpr Size UNKNOWN_ACCOUNT_ALERT_SIZE{500, 220};

void showRefusal(int errorCode) {
    using namespace LoginConst::ErrorCode;
    switch (errorCode) {
        case EC_NOT_SUPPORT_API_METHOD:
            return viewManager->showTip(_LANG("API_METHOD_NOT_SUPPORT"), LOGIN_TIP_POSITION);
        case EC_HTTP_USER_IS_EXIST: return viewManager->showTip(_LANG("LOGIN_TOAST_USER_EXISTS"), LOGIN_TIP_POSITION);
        case EC_USER_NOT_EXIST: return viewManager->showTip(_LANG("LOGIN_TOAST_NO_SUCH_USER"), LOGIN_TIP_POSITION);
        // Codes without a login text of their own get the shared treatment, which shows nothing
        // for those it doesn't know.
        default: return HttpCtrl::showRefusal(errorCode);
    }
}

}  // namespace

void AccountLogin::logIn(Credentials credentials) {
    // Stored before the checks, so `account()` returns the new name even when a check fails and
    // nothing is sent. The password is checked only if the account passes.
    attempt_ = std::move(credentials);
    if (LoginModel::checkAccount(attempt_.account) && LoginModel::checkPwd(attempt_.pwd)) getServerList();
}

// A successful registration needs no separate login: its reply is read like a login's and leads
// straight to the choice of server.
void AccountLogin::registerAccount(Credentials credentials) {
    attempt_ = std::move(credentials);
    FormFields form = formFor("register");
    form.emplace_back("udId", device().identifier());
    post(form);
}

void AccountLogin::getServerList() {
    post(formFor("login"));
}

FormFields AccountLogin::formFor(std::string_view method) const {
    FormFields form{{"accountName", attempt_.account},
                    {"pwd", attempt_.pwd},
                    {"method", std::string(method)},
                    {"sign", HttpCtrl::getSign(method)}};
    // An unset id is left out of the form, not sent as 0.
    if (global().PID) form.emplace_back("pid", std::to_string(*global().PID));
    if (global().CHANNEL_ID) form.emplace_back("channelId", std::to_string(*global().CHANNEL_ID));
    return form;
}

void AccountLogin::post(const FormFields& form) {
    viewManager->showRequest();
    // `guard` ties the reply to this scope, so it is dropped once the scope has ended and never
    // touches a dead object.
    app->http().post(global().AUTH_URL, encodeForm(form),
                     guard([this](int status, const std::string& response) { handlettpResult(status, response); }));
}

void AccountLogin::handlettpResult(int status, const std::string& response) {
    viewManager->hideRequest();
    // A failed status and a body that is not JSON both leave `reply` empty and end in the same
    // toast.
    const auto reply = HttpCtrl::gotThrough(status) ? Json::parse(response) : std::nullopt;
    if (!reply) return failRequest();
    parseHttpResponseData(*reply);
}

void AccountLogin::parseHttpResponseData(const Json& responseData) {
    const auto errorCode = HttpCtrl::errorCodeOf(responseData);
    // An absent code also differs from success, so such a reply stops here; it resets the login
    // status but has no refusal to show.
    if (errorCode != LoginConst::ErrorCode::EC_SUCCESS) {
        model_.sendChangeLoginStatus(false);
        if (errorCode == LoginConst::ErrorCode::EC_USER_NOT_EXIST && isTheDevicesAccount()) return offerNewGuest();
        if (errorCode) showRefusal(*errorCode);
        return;
    }
    auto info = responseData["data"].as<AuthInfo>();
    // Checked before the model is touched, so an answer without servers leaves the earlier auth
    // info in place and `chooseServer` always has a server to offer.
    if (info.serverList.empty()) return failRequest();

    info.password = attempt_.pwd;
    // Swaps two names in one step. If "guest7" was typed and the service answers "u42",
    // `loginAccountName` becomes "guest7" and `account()` returns "u42" from here on.
    info.loginAccountName = std::exchange(attempt_.account, info.accountName);
    model_.setAuthInfo(std::move(info));
    // Comes after `setAuthInfo`, since the list is read back from the model.
    chooseServer();
}

void AccountLogin::chooseServer() {
    auto choose = guard([this](const ServerInfo& server) {
        if (_checkAllowStatus(server)) onServerChosen_(server);
    });
    const auto& servers = model_.getAuthInfo().serverList;
    // A single server is taken without asking, but still goes through `choose` and so through the
    // check that it is open.
    if (servers.size() == 1) return choose(servers.front());
    viewManager->showView(SERVER_LIST_VIEW, ServerListParams{choose});
}

bool AccountLogin::_checkAllowStatus(const ServerInfo& server) {
    if (server.allowStatus) return true;
    // The opening time is shown on the device's local clock, with hour and minute only: 9:30 there
    // fills in 9 and 30.
    const LocalDate opening = deviceClock().localDate(server.openTime);
    viewManager->alert({.title = _LANG("LOGIN_TITLE"),
                        .content = formatText(_LANG("LOGIN_SERVER_MAINTAIN"), opening.hour, opening.minute),
                        .size = MAINTENANCE_ALERT_SIZE});
    model_.sendChangeLoginStatus(false);
    return false;
}

bool AccountLogin::isTheDevicesAccount() const {
    const std::string stored = storedAccounts::current().account;
    // An empty stored name means there is no device account, and must not match an empty attempt.
    // The comparison needs the name as it was entered, which holds because `attempt_.account` is
    // replaced only after a success.
    return !stored.empty() && stored == attempt_.account;
}

void AccountLogin::offerNewGuest() {
    // Captures nothing and looks the controller up when pressed, so the button does not depend on
    // this object still being there.
    const auto newGuest = [] { controller<LoginCtrl>()->getAccountAndPwd(); };
    viewManager->alert({.name = "UNKNOWN_ACCOUNT",
                        .type = AlertViewType::CONFIRM,
                        .title = _LANG("LOGIN_TITLE"),
                        .content = formatText(_LANG("LOGIN_UNKNOWN_ACCOUNT"), attempt_.account),
                        .size = UNKNOWN_ACCOUNT_ALERT_SIZE,
                        .buttons = {{_LANG("LOGIN_NEW_GUEST"), newGuest}, {_LANG("CANCEL")}}});
}

void AccountLogin::failRequest() {
    model_.sendChangeLoginStatus(false);
    viewManager->showTip(_LANG("REQUEST_SERVER_DATA_FAILURE"), LOGIN_TIP_POSITION);
}

}  // namespace reef
