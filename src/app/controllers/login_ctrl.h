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

    std::unique_ptr<GameServerLogin> gameServer_;
    std::unique_ptr<AccountLogin> accountLogin_;
};

}  // namespace reef
