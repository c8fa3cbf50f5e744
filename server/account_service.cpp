/*
 * Answers the web requests for guest accounts, registration, login and password changes. A handler
 * checks the request's fields, then passes the slow password work to the AccountStore, whose
 * continuation gives the answer. Registration and login both end in admit, which issues a token;
 * checkToken later compares what is presented with what grants_ holds. Other requests may run
 * before a continuation does, so the continuations go by a fresh look-up of the account.
 */
#include "server/account_service.h"

#include "app/error_code.h"
#include "app/models/login/login_const.h"
#include "engine/system/crypto.h"

namespace reef::server {
namespace {

using namespace LoginConst::ErrorCode;

const FeatureRegistration<AccountService> registration;

// In hex these 16 bytes make a token of 32 characters, and the 10 below a guest password of 20.
constexpr std::size_t TOKEN_SIZE = 16;
constexpr std::size_t GUEST_PASSWORD_SIZE = 10;
constexpr Words SERVER_NAME{"珊瑚湾", "Coral Bay"};

// The callers take a nonzero result for a problem, so this relies on EC_SUCCESS being 0. When both
// fields are empty, the missing name is reported.
int checkPresence(const HttpRequest& request) {
    if (request.text("accountName").empty()) return EC_USERNAME_IS_NULL;
    return request.text("pwd").empty() ? EC_PWD_IS_NULL : EC_SUCCESS;
}

}  // namespace

AccountService::AccountService(LocalServer& server) : Feature(server), accounts_(feature<AccountStore>()) {
    // Assigns the whole list, so running this again drops whatever was put in servers since.
    keepWorded([this] { servers = {{.name = say(SERVER_NAME)}}; });
    onWebLater("fastRegister", &AccountService::fastRegister);
    onWebLater("register", &AccountService::registerAccount);
    onWebLater("login", &AccountService::login);
    onWebLater("modifyPwd", &AccountService::modifyPwd);
}

AccountService::Grant AccountService::issueToken(const std::string& account) {
    return grants_[account] = {toHex(secureRandomBytes(TOKEN_SIZE)), now()};
}

ErrorCode AccountService::checkToken(const std::string& account, const Grant& grant) const {
    const auto issued = grants_.find(account);
    // The time must match as well as the token, so a client cannot lengthen a token's life by
    // sending a later time.
    if (issued == grants_.end() || issued->second.token != grant.token || issued->second.time != grant.time) {
        return AuthError::tokenIsInvalid;
    }
    // A token issued at 1000 still passes at 4600 and is timed out at 4601. Expired grants stay in
    // the map, which is why they are told apart from unknown ones.
    return now() - grant.time > TOKEN_LIFETIME ? AuthError::tokenIsTimeout : SystemError::success;
}

// A device's identifier is no secret, so it never leads back to an earlier guest account.
void AccountService::fastRegister(const HttpRequest&, const WebServer::Answer& answer) {
    std::string password = toHex(secureRandomBytes(GUEST_PASSWORD_SIZE));
    accounts_.hashThen(password, [this, password, answer](PasswordHash hash) {
        // Named only now, so that no other account can take the name meanwhile.
        const std::string name = accounts_.unusedName("guest");
        accounts_.create(name, std::move(hash));
        answer(Json::object({{"accountName", name}, {"pwd", password}}));
    });
}

void AccountService::registerAccount(const HttpRequest& request, const WebServer::Answer& answer) {
    if (const int problem = checkPresence(request)) return answer(ApiReply::error(problem));
    const std::string name = request.text("accountName");
    if (!AccountStore::isValidName(name)) return answer(ApiReply::error(EC_PARAM_INVILD));
    // Spares the hashing when the name is taken already. As find also looks through phone numbers,
    // a name equal to somebody's bound number is refused too.
    if (accounts_.find(name) != nullptr) return answer(ApiReply::error(EC_HTTP_USER_IS_EXIST));
    accounts_.hashThen(request.text("pwd"), [this, name, answer](PasswordHash hash) {
        // Another may have registered the name meanwhile.
        if (accounts_.find(name) != nullptr) return answer(ApiReply::error(EC_HTTP_USER_IS_EXIST));
        answer(admit(accounts_.create(name, std::move(hash))));
    });
}

void AccountService::login(const HttpRequest& request, const WebServer::Answer& answer) {
    if (const int problem = checkPresence(request)) return answer(ApiReply::error(problem));
    const Account* account = accounts_.find(request.text("accountName"));
    if (account == nullptr) return answer(ApiReply::error(EC_USER_NOT_EXIST));
    accounts_.checkThen(*account, request.text("pwd"), [this, answer](const Account* checked) {
        // The grant goes under the account's own name, even when the player logged in with a phone
        // number.
        answer(checked != nullptr ? admit(*checked) : ApiReply::error(EC_PWD_IS_ERROR));
    });
}

void AccountService::modifyPwd(const HttpRequest& request, const WebServer::Answer& answer) {
    const std::string name = request.text("accountName");
    const std::string oldPwd = request.text("oldPwd");
    const std::string newPwd = request.text("newPwd");
    // The digest covers the four values joined in this order without separators, so a client has
    // to build the same string.
    if (newPwd.empty() || request.text("originStr") != md5(name + options().apiKey + oldPwd + newPwd)) {
        return answer(ApiReply::error(EC_PARAM_INVILD));
    }
    changePassword(name, oldPwd, newPwd, answer);
}

void AccountService::changePassword(const std::string& name, const std::string& oldPwd, const std::string& newPwd,
                                    const WebServer::Answer& answer) {
    const Account* account = accounts_.find(name);
    if (account == nullptr) return answer(ApiReply::error(EC_PWD_CHANGE_FAIL));
    accounts_.checkThen(*account, oldPwd, [this, oldPwd, newPwd, answer](const Account* checked) {
        if (checked == nullptr) return answer(ApiReply::error(EC_OLD_PWD_IS_WRONG));
        // Keeps a copy of the record that the old password was checked against. Comparing it after
        // the hashing shows whether another change came first; if so, the whole check starts over.
        accounts_.hashThen(newPwd, [this, name = checked->name, checkedPassword = checked->password, oldPwd, newPwd,
                                    answer](PasswordHash hash) {
            Account* changed = accounts_.find(name);
            if (changed == nullptr) return answer(ApiReply::error(EC_PWD_CHANGE_FAIL));
            // Changed meanwhile, by another change or a reset: the old password is checked against what it is now.
            if (changed->password != checkedPassword) return changePassword(name, oldPwd, newPwd, answer);
            accounts_.setPassword(*changed, std::move(hash));
            answer({});
        });
    });
}

ApiReply AccountService::admit(const Account& account) {
    Json list = Json::array();
    for (const ListedServer& server : servers) {
        // With the default openTime of 0 a server counts as open at once.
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
