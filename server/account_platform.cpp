/*
 * Answers the account platform's web requests: registering by name or phone, proving a phone with
 * a code, resetting a password, verifying a login and binding channel users. The method field
 * picks a member function from one of two tables, and those that hash a password answer later
 * through a callback. A login, or a registration by name or phone, opens a session, which
 * verifyLogin uses up in exchange for the user's ids. A proof goes from checkCode to registerPhone
 * or resetPassword. User ids and bindings are handed to keep, while sessions, proofs and awaited
 * bindings are plain members.
 */
#include <optional>
#include <set>

#include <fmt/format.h>

#include "app/models/login/login_const.h"
#include "engine/system/crypto.h"
#include "server/account_store.h"
#include "server/kept_map.h"
#include "server/sms_codes.h"
#include "server/web_server.h"

namespace reef::server {
namespace {

using namespace LoginConst::SpecialErrorCode;

constexpr std::size_t SECRET_SIZE = 16;
constexpr std::size_t SHORTEST_PASSWORD = 6;
constexpr std::size_t PHONE_LENGTH = 11;
// In the unit of now(). A session aged exactly 300 still counts, one aged 301 has lapsed.
constexpr std::int64_t SESSION_LIFETIME = 300;

constexpr Words WRONG_SIGN{"签名错误", "The request is not signed correctly."};
constexpr Words NAME_TAKEN{"该账号已被注册", "That account exists already."};
constexpr Words PHONE_NOT_BOUND{"该手机号未绑定账号", "No account has this phone number."};
constexpr Words PHONE_NOT_PROVEN{"请重新验证手机号", "Please ask for a new code."};
constexpr Words PASSWORD_TOO_SHORT{"密码至少需要6位", "A password needs at least 6 characters."};

// Takes bare digits only: "+1234567890" has 11 characters and is still refused.
bool isPhoneNumber(std::string_view text) {
    return text.size() == PHONE_LENGTH && text.find_first_not_of("0123456789") == std::string_view::npos;
}

/// The own account platform, below "/platform/", and the shop API's binding of channel users to it. It shares its
/// accounts with the account API. Its forms that set a password carry no code, so a phone that has just been proven is
/// remembered, for the device that proved it and for one use.
class AccountPlatform : public Feature {
public:
    explicit AccountPlatform(LocalServer& server) : Feature(server), accounts_(feature<AccountStore>()) {
        keep("platformUsers", userIds_);
        keep("channelUsers", bindings_);
        // Some methods answer only after a password is hashed, hence routeLater. The wrapper lets
        // them all deal in ApiReply and leaves the response to this one place.
        routeLater("/platform/api.php", [this](const HttpRequest& request, const WebServer::Respond& respond) {
            runMethod(request, [respond](const ApiReply& reply) { respond(reply.response()); });
        });
        route("/platform/login.php", [this](const HttpRequest& request) { return verifyLogin(request).response(); });
        onWeb("getTarvoUserId", &AccountPlatform::findBinding);
        onWeb("lockUserTarvoId", &AccountPlatform::bind);
    }

private:
    Json message(const Words& words) const { return Json::object({{"msg", say(words)}}); }
    ApiReply refusal(int code, const Words& words) const { return ApiReply::error(code, message(words)); }

    struct Session {
        std::string account;
        std::int64_t time = 0;
    };
    // Stored under the phone number. The device is the request's "imei" field, and the time is
    // when the code was redeemed.
    struct Proof {
        std::string device;
        std::string code;
        std::int64_t time = 0;
    };

    /// The methods that hash a password answer once the workers have hashed it.
    void runMethod(const HttpRequest& request, const WebServer::Answer& answer) {
        using Method = ApiReply (AccountPlatform::*)(const HttpRequest&);
        using LaterMethod = void (AccountPlatform::*)(const HttpRequest&, const WebServer::Answer&);
        // These return their reply at once, while the ones in the table below are given the
        // callback to answer with. Registration and reset share checkCode.
        static constexpr std::pair<std::string_view, Method> METHODS[] = {
            {"getFastRegister", &AccountPlatform::suggestName},
            {"mobileRegister", &AccountPlatform::sendRegistrationCode},
            {"mobileCheckActiveNum", &AccountPlatform::checkCode},
            {"pwdCheckAccount", &AccountPlatform::checkBoundPhone},
            {"pwdSendActiveNum", &AccountPlatform::sendResetCode},
            {"pwdCheckActiveNum", &AccountPlatform::checkCode},
        };
        static constexpr std::pair<std::string_view, LaterMethod> LATER_METHODS[] = {
            {"login", &AccountPlatform::login},
            {"normalRegister", &AccountPlatform::registerName},
            {"specialRegister", &AccountPlatform::registerChannelUser},
            {"mobileSetPassWord", &AccountPlatform::registerPhone},
            {"pwdResetPassword", &AccountPlatform::resetPassword},
        };
        if (request.verb != "POST")
            return answer(refusal(HTTP_METHOD_ERROR, {"请求方式错误", "Only POST is accepted."}));
        // Joins the fields without a separator, in the order in which the request holds them:
        // account "ann" and then method "login" give "account=annmethod=login". The sign cannot
        // cover itself, so it is left out.
        std::string signText;
        for (const auto& [name, value] : request.fields) {
            if (name != "sign") signText += name + "=" + value;
        }
        // Comes before the method is looked up, so a request with a wrong sign changes nothing.
        if (!isSigned(request, signText)) return answer(refusal(SIGN_ERROR, WRONG_SIGN));
        for (const auto& [name, method] : LATER_METHODS) {
            if (name == request.text("method")) return (this->*method)(request, answer);
        }
        for (const auto& [name, method] : METHODS) {
            if (name == request.text("method")) return answer((this->*method)(request));
        }
        answer(refusal(METHOD_NOT_EXIST, {"接口不存在", "There is no such method."}));
    }

    bool isSigned(const HttpRequest& request, const std::string& text) const {
        // Without a configured key every request is refused, since the md5 of the text alone could
        // be worked out by whoever sends it.
        return !options().platformKey.empty() && request.text("sign") == md5(text + options().platformKey);
    }

    void login(const HttpRequest& request, const WebServer::Answer& answer) {
        const Account* account = accounts_.find(request.text("account"));
        if (account == nullptr) return answer(refusal(ACCOUNT_NOT_EXIST, {"账号不存在", "There is no such account."}));
        // The callback gets null for a wrong password. It runs after the wait, so it uses the
        // account it is handed and not the pointer found above.
        accounts_.checkThen(*account, request.text("password"), [this, answer](const Account* checked) {
            answer(checked != nullptr ? openSession(*checked)
                                      : refusal(PARAM_INVILD, {"密码错误", "The password is wrong."}));
        });
    }

    ApiReply suggestName(const HttpRequest&) { return Json::object({{"account", accounts_.unusedName("diver")}}); }

    // No value means that the registration may go on. Callers ask before hashing, to spare the
    // work, and again afterwards, since another request may have taken the name by then. Phone
    // registration passes the number as the name, so a number must also be a valid name.
    std::optional<ApiReply> refuseRegistration(const std::string& name, const std::string& password) {
        if (!AccountStore::isValidName(name))
            return refusal(PARAM_INVILD, {"账号格式不正确", "That name cannot be used."});
        if (password.size() < SHORTEST_PASSWORD) return refusal(PARAM_INVILD, PASSWORD_TOO_SHORT);
        if (accounts_.find(name) != nullptr) return refusal(PARAM_INVILD, NAME_TAKEN);
        return std::nullopt;
    }

    /// Hands on the new account once its password is hashed, unless the name was taken meanwhile.
    void registerThen(const HttpRequest& request, const WebServer::Answer& answer,
                      std::function<ApiReply(Account&)> then) {
        // Copied, because the callback runs after this function has returned and must not lean on
        // the borrowed request.
        const std::string name = request.text("account");
        const std::string password = request.text("password");
        if (auto refused = refuseRegistration(name, password)) return answer(*refused);
        accounts_.hashThen(password, [this, name, password, answer, then](PasswordHash hash) {
            if (auto refused = refuseRegistration(name, password)) return answer(*refused);
            answer(then(accounts_.create(name, std::move(hash))));
        });
    }

    void registerName(const HttpRequest& request, const WebServer::Answer& answer) {
        registerThen(request, answer, [this](const Account& account) { return openSession(account); });
    }

    // Opens no session: the reply is the bare user id, which is also noted so that bind will
    // accept it.
    void registerChannelUser(const HttpRequest& request, const WebServer::Answer& answer) {
        registerThen(request, answer, [this](const Account& account) {
            const int userId = userIdOf(account.name);
            awaitingBinding_.insert(userId);
            return Json(userId);
        });
    }

    ApiReply sendRegistrationCode(const HttpRequest& request) {
        const std::string phone = request.text("mobile");
        if (!isPhoneNumber(phone))
            return refusal(PARAM_INVILD, {"请输入11位手机号码", "A phone number has 11 digits."});
        // An account registered by phone has the number as its name, so a lookup by name finds it.
        return accounts_.find(phone) != nullptr ? refusal(PARAM_INVILD, NAME_TAKEN) : sendCode(phone);
    }

    void registerPhone(const HttpRequest& request, const WebServer::Answer& answer) {
        const std::string phone = request.text("mobile");
        if (auto refused = refuseRegistration(phone, request.text("password"))) return answer(*refused);
        // Only looks at the proof, so a request without one is refused before a password is hashed
        // for it.
        if (!hasProof(request)) return answer(refusal(SESSION_TIMEOUT, PHONE_NOT_PROVEN));
        accounts_.hashThen(request.text("password"), [this, request, phone, answer](PasswordHash hash) {
            if (auto refused = refuseRegistration(phone, request.text("password"))) return answer(*refused);
            // Taken only now, so that a refusal leaves it for another try; once, whatever else was asked meanwhile.
            if (!takeProof(request)) return answer(refusal(SESSION_TIMEOUT, PHONE_NOT_PROVEN));
            Account& account = accounts_.create(phone, std::move(hash));
            // Set apart from the name, because the reset methods look an account up by its phone.
            account.phone = phone;
            answer(openSession(account));
        });
    }

    ApiReply checkBoundPhone(const HttpRequest& request) {
        // The number arrives in the "account" field here, not in "mobile" as in the other phone
        // methods. An empty reply means that it is bound.
        return accounts_.findByPhone(request.text("account")) != nullptr ? ApiReply()
                                                                         : refusal(NOT_BIND_MOBILE, PHONE_NOT_BOUND);
    }

    ApiReply sendResetCode(const HttpRequest& request) {
        const std::string phone = request.text("mobile");
        return accounts_.findByPhone(phone) != nullptr ? sendCode(phone) : refusal(NOT_BIND_MOBILE, PHONE_NOT_BOUND);
    }

    void resetPassword(const HttpRequest& request, const WebServer::Answer& answer) {
        if (accounts_.findByPhone(request.text("mobile")) == nullptr) {
            return answer(refusal(NOT_BIND_MOBILE, PHONE_NOT_BOUND));
        }
        if (request.text("password").size() < SHORTEST_PASSWORD) {
            return answer(refusal(PARAM_INVILD, PASSWORD_TOO_SHORT));
        }
        if (!hasProof(request)) return answer(refusal(SESSION_TIMEOUT, PHONE_NOT_PROVEN));
        accounts_.hashThen(request.text("password"), [this, request, answer](PasswordHash hash) {
            // Looked up afresh, so that no pointer has to stay good while the password is hashed.
            Account* account = accounts_.findByPhone(request.text("mobile"));
            if (account == nullptr) return answer(refusal(NOT_BIND_MOBILE, PHONE_NOT_BOUND));
            // Once, whatever else was asked meanwhile.
            if (!takeProof(request)) return answer(refusal(SESSION_TIMEOUT, PHONE_NOT_PROVEN));
            accounts_.setPassword(*account, std::move(hash));
            answer(message({"密码已重置", "Your password has been reset."}));
        });
    }

    ApiReply sendCode(const std::string& phone) {
        if (feature<SmsCodes>().send(phone)) return message({"验证码已发送", "The code is on its way."});
        return refusal(SYSTEM_ERROR, {"操作过于频繁", "Please wait before you ask again."});
    }

    /// The code that a device has proven stays good for it, so that a player may go back a step and forward again.
    ApiReply checkCode(const HttpRequest& request) {
        const std::string phone = request.text("mobile");
        // A code that redeem refuses the second time still passes if it is the one in the phone's
        // proof, from the same device and within its lifetime. The proof keeps its first time
        // then. In the second test hasProof must come first, as it ensures that proofs_[phone]
        // finds an entry and does not add one.
        if (feature<SmsCodes>().redeem(phone, request.text("code"))) {
            proofs_[phone] = {request.text("imei"), request.text("code"), now()};
        } else if (!hasProof(request) || proofs_[phone].code != request.text("code")) {
            // A wrong code also costs the phone the proof it had, so it needs a new code.
            proofs_.erase(phone);
            return refusal(PARAM_INVILD, {"验证码错误", "The code is wrong."});
        }
        return message({"验证成功", "The code is right."});
    }

    // Leaves the code uncompared, as the forms that set a password do not send it. An age of
    // exactly the lifetime still counts.
    bool hasProof(const HttpRequest& request) const {
        const auto proof = proofs_.find(request.text("mobile"));
        return proof != proofs_.end() && proof->second.device == request.text("imei") &&
               now() - proof->second.time <= SmsCodes::LIFETIME;
    }

    // Checks and erases without a wait between. If two requests with one proof are both hashing,
    // the first to finish takes it and the second is refused.
    bool takeProof(const HttpRequest& request) {
        return hasProof(request) && proofs_.erase(request.text("mobile")) > 0;
    }

    ApiReply openSession(const Account& account) {
        // Logins that nobody verifies would otherwise pile up, so each new session clears out the
        // lapsed ones.
        std::erase_if(sessions_, [this](const auto& entry) { return hasLapsed(entry.second); });
        const std::string id = toHex(secureRandomBytes(SECRET_SIZE));
        // The player gets the bare id, but the key has the prefix: id "ab12" is found only by a
        // verification whose extension is "sessionId=ab12".
        sessions_["sessionId=" + id] = {account.name, now()};
        return Json::object({{"sessionId", id}});
    }

    bool hasLapsed(const Session& session) const { return now() - session.time > SESSION_LIFETIME; }

    ApiReply verifyLogin(const HttpRequest& request) {
        const std::string extension = request.text("extension");
        // Unlike in runMethod, the signed text has three fixed fields in a fixed order, joined by
        // "&".
        if (!isSigned(request, fmt::format("appID={}&channelID={}&extension={}", request.text("appID"),
                                           request.text("channelID"), extension))) {
            return refusal(SIGN_ERROR, WRONG_SIGN);
        }
        // Taking the entry out makes a session good for one verification, and a lapsed one is gone
        // as well. The handle owns the entry from here on, so the reference to the name holds
        // until the function returns.
        const auto session = sessions_.extract(extension);
        if (!session || hasLapsed(session.mapped()))
            return refusal(SESSION_TIMEOUT, {"登录已过期", "Please log in again."});
        const std::string& name = session.mapped().account;
        // Both pairs of id and name describe the same account. The token is new for each reply and
        // is not stored here.
        return Json::object({{"sdkUserID", userIdOf(name)},
                             {"sdkUsername", name},
                             {"userID", userIdOf(name)},
                             {"username", name},
                             {"token", toHex(secureRandomBytes(SECRET_SIZE))},
                             {"extension", ""}});
    }

    int userIdOf(const std::string& account) {
        // Numbers accounts from 1 in the order in which they are first asked for; a known account
        // keeps its number. With two entries the next new one gets 2 + 1 = 3. Nothing may be
        // erased from this map, or a number could be given out twice.
        return userIds_.try_emplace(account, static_cast<int>(userIds_.size()) + 1).first->second;
    }

    // An unbound user is no error: the reply is then an empty object.
    ApiReply findBinding(const HttpRequest& request) const {
        const auto bound = bindings_.find(request.text("uid"));
        return bound == bindings_.end() ? Json::object() : Json::object({{"tarvoUserId", bound->second}});
    }

    /// Only an account that was registered for a binding can be bound, and a channel user only once.
    ApiReply bind(const HttpRequest& request) {
        const std::string uid = request.text("uid");
        const int userId = Json(request.text("tarvoUserId")).asInt();
        // The erase both tests and uses up the awaited id. It stands last, so a request refused
        // for its uid leaves the id free for another try.
        if (uid.empty() || bindings_.contains(uid) || awaitingBinding_.erase(userId) == 0) {
            return ApiReply::error(LoginConst::ErrorCode::EC_PARAM_INVILD);
        }
        bindings_[uid] = userId;
        return {};
    }

    AccountStore& accounts_;
    KeptMap<std::string, int> userIds_;
    /// From a channel's user id to the platform's.
    KeptMap<std::string, int> bindings_;
    // User ids from registerChannelUser that bind has not yet used.
    std::set<int> awaitingBinding_;
    /// By the extension text that a verification names them with.
    std::map<std::string, Session> sessions_;
    // By phone number. A newly redeemed code replaces the proof before it.
    std::map<std::string, Proof> proofs_;
};

const FeatureRegistration<AccountPlatform> registration;

}  // namespace
}  // namespace reef::server
