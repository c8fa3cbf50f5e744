#include "server/account_service.h"

#include "app/error_code.h"
#include "app/models/login/login_const.h"
#include "engine/system/crypto.h"

namespace reef::server {
namespace {

using namespace LoginConst::ErrorCode;

const FeatureRegistration<AccountService> registration;

constexpr std::size_t TOKEN_SIZE = 16;
constexpr std::size_t GUEST_PASSWORD_SIZE = 10;
constexpr Words SERVER_NAME{"珊瑚湾", "Coral Bay"};

int checkPresence(const HttpRequest& request) {
    if (request.text("accountName").empty()) return EC_USERNAME_IS_NULL;
    return request.text("pwd").empty() ? EC_PWD_IS_NULL : EC_SUCCESS;
}

}  // namespace

AccountService::AccountService(LocalServer& server) : Feature(server), accounts_(feature<AccountStore>()) {
    keepWorded([this] { servers = {{.name = say(SERVER_NAME)}}; });
    onWeb("fastRegister", &AccountService::fastRegister);
    onWeb("register", &AccountService::registerAccount);
    onWeb("login", &AccountService::login);
    onWeb("modifyPwd", &AccountService::modifyPwd);
}

AccountService::Grant AccountService::issueToken(const std::string& account) {
    return grants_[account] = {toHex(secureRandomBytes(TOKEN_SIZE)), now()};
}

ErrorCode AccountService::checkToken(const std::string& account, const Grant& grant) const {
    const auto issued = grants_.find(account);
    if (issued == grants_.end() || issued->second.token != grant.token || issued->second.time != grant.time) {
        return AuthError::tokenIsInvalid;
    }
    return now() - grant.time > TOKEN_LIFETIME ? AuthError::tokenIsTimeout : SystemError::success;
}

// A device's identifier is no secret, so it never leads back to an earlier guest account.
ApiReply AccountService::fastRegister(const HttpRequest&) {
    const std::string name = accounts_.unusedName("guest");
    const std::string password = toHex(secureRandomBytes(GUEST_PASSWORD_SIZE));
    accounts_.create(name, password);
    return Json::object({{"accountName", name}, {"pwd", password}});
}

ApiReply AccountService::registerAccount(const HttpRequest& request) {
    if (const int problem = checkPresence(request)) return ApiReply::error(problem);
    const std::string name = request.text("accountName");
    if (!AccountStore::isValidName(name)) return ApiReply::error(EC_PARAM_INVILD);
    if (accounts_.find(name) != nullptr) return ApiReply::error(EC_HTTP_USER_IS_EXIST);
    return admit(accounts_.create(name, request.text("pwd")));
}

ApiReply AccountService::login(const HttpRequest& request) {
    if (const int problem = checkPresence(request)) return ApiReply::error(problem);
    const Account* account = accounts_.find(request.text("accountName"));
    if (account == nullptr) return ApiReply::error(EC_USER_NOT_EXIST);
    if (!account->password.matches(request.text("pwd"))) return ApiReply::error(EC_PWD_IS_ERROR);
    return admit(*account);
}

ApiReply AccountService::modifyPwd(const HttpRequest& request) {
    const std::string name = request.text("accountName");
    const std::string oldPwd = request.text("oldPwd");
    const std::string newPwd = request.text("newPwd");
    if (newPwd.empty() || request.text("originStr") != md5(name + options().apiKey + oldPwd + newPwd)) {
        return ApiReply::error(EC_PARAM_INVILD);
    }
    Account* account = accounts_.find(name);
    if (account == nullptr) return ApiReply::error(EC_PWD_CHANGE_FAIL);
    if (!account->password.matches(oldPwd)) return ApiReply::error(EC_OLD_PWD_IS_WRONG);
    accounts_.setPassword(*account, newPwd);
    return {};
}

ApiReply AccountService::admit(const Account& account) {
    Json list = Json::array();
    for (const ListedServer& server : servers) {
        list.push(Json::object({{"addr", "127.0.0.1"},
                                {"port", server.port != 0 ? server.port : game().port()},
                                {"sid", server.sid},
                                {"name", server.name},
                                {"allowStatus", server.openTime <= now()},
                                {"openTime", server.openTime}}));
    }
    const Grant grant = issueToken(account.name);
    return Json::object(
        {{"accountName", account.name}, {"serverList", list}, {"time", grant.time}, {"token", grant.token}});
}

}  // namespace reef::server
