#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/controllers/http_ctrl.h"
#include "app/models/login/login_model.h"

namespace reef {

class AccountLogin;
class GameServerLogin;

/// The login and account controller. The road into the game is walked by `AccountLogin` (the account service and the
/// choice of a server) and then by `GameServerLogin` (connection, queue and role). The controller itself makes the
/// account's other web-API requests, whose answers go to the model. Unlike other controllers it hears of refusals too.
class LoginCtrl : public Controller<LoginModel, HttpCtrl> {
public:
    static constexpr std::string_view KEY = "login";

    /// Any JSON reply. `data` is null when there is none, and may be of any form.
    struct ApiReply {
        std::optional<int> errorCode;
        Json data;

        bool ok() const { return errorCode == 0; }
    };

    struct PasswordReset {
        std::string phoneNum;
        std::string code;
        std::string pwd;
    };

    LoginCtrl();
    ~LoginCtrl() override;
    void reset() override;

    /// Begins a login. With the channel SDK in use, that logs in its own user and the arguments are ignored.
    void authLogin(const std::string& account, const std::string& password);
    /// Registers the account, and goes on as a login.
    void _register(const std::string& account, const std::string& password);
    void createRole(const std::string& nickname, int avatar);
    void getServerTime();

    void getPlayerStatus();
    void getNoticeInfo();
    void getCustomerCenter();
    void getPayChoseInfo();
    void getDownUrl();
    void getLoginType();
    void getRoleLuckyRounds(std::int64_t roleId);
    /// The coupon message.
    void getCodeStr();
    /// A guest account.
    void getAccountAndPwd();

    /// Asks for the SMS code that `changePwd` needs.
    void getChangeCode(const std::string& phoneNum);
    /// Neither of these changes the password that the device has stored.
    void changePwd(const PasswordReset& reset);
    void changeOldPassword(const std::string& oldPwd, const std::string& newPwd);

    /// The own account platform. A refusal toasts the platform's message and runs no callback. A login or a
    /// registration remembers the account on the device, and has the login verified.
    void specialLogin(const std::string& account, const std::string& password);
    /// Opens the registration screen with a name that the platform suggests.
    void getFastRegister();
    void specialRegisterUser(const std::string& account, const std::string& password);
    /// Registration by phone: the first has a code sent, the second proves it and registers.
    void specialGetVerifyCode(const std::string& phoneNum);
    void specialVerifyCode(const std::string& phoneNum, const std::string& code, const std::string& pwd);
    /// The three steps of a password reset: have a code sent, prove it, and set the password.
    void specialPwdCheckAccount(const std::string& phoneNum);
    void specialPwdCheckActiveNum(const std::string& phoneNum, const std::string& code, Callback callback);
    void specialPwdResetPassword(const std::string& phoneNum, const std::string& password, Callback callback);
    /// Registers an account for a channel user, and binds the two.
    void specialRegister(const std::string& account, const std::string& password, const std::string& openId,
                         const ChannelLogin& sdkParams);
    /// Takes over a user whom the channel SDK has logged in.
    void sdkLogin(const ChannelLogin& params);

    /// These three send something only with the channel SDK in use, and ignore the outcome.
    void saveDeviceToken(std::int64_t roleId);
    void behaviorRecord(std::string_view flag);
    void setLastServer();
    void _loginInfoLog();

    /// A web-API request whose handler runs for every JSON reply, refusals included.
    void call(HttpParams params, std::function<void(const ApiReply&)> handler = {}, bool showRequest = true);

private:
    /// Here its callback gets the whole reply, code and all, which `call` takes apart.
    using HttpCtrl::request;

    void onHttpResponse(int status, const std::string& body, const Callback& callback, bool showRequest) override;
    /// The account in use; null before there is one, which leaves it out of a form.
    Json accountField() const;

    void specialRegisterPhone(const std::string& phoneNum, const std::string& password);
    void specialPwdSendActiveNum(const std::string& phoneNum);
    /// Has the session of a platform login verified.
    void loginKorvelSDK(const Json& value);
    /// Where the channel's and the platform's logins end: neither leads on to a game server.
    static void sdkLoginSuc(const ChannelLogin& params);
    void getTarvoUserId(const ChannelLogin& sdkParams);
    void lockUserTarvoId(const std::string& uid, const ChannelLogin& sdkParams);
    /// What follows the platform's acceptance of these credentials.
    Callback enteringAs(Credentials credentials);
    void callPlatform(HttpParams params, Callback onSuccess);
    void postToPlatform(const char* path, std::string form, Callback onSuccess, bool showRequest);

    std::unique_ptr<GameServerLogin> gameServer_;
    std::unique_ptr<AccountLogin> accountLogin_;
};

}  // namespace reef
