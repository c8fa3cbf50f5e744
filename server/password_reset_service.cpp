#include "app/models/login/login_const.h"
#include "engine/system/crypto.h"
#include "server/account_store.h"
#include "server/sms_codes.h"
#include "server/web_server.h"

namespace reef::server {
namespace {

using namespace LoginConst::ErrorCode;

/// The account API's reset of a forgotten password, by a code sent to the account's phone.
class PasswordResetService : public Feature {
public:
    explicit PasswordResetService(LocalServer& server) : Feature(server) {
        onWeb("sendActiveCodeByMobile", &PasswordResetService::sendCode);
        onWebLater("setPwd", &PasswordResetService::setPwd);
    }

private:
    ApiReply sendCode(const HttpRequest& request) {
        const std::string phone = request.text("mobile");
        if (feature<AccountStore>().findByPhone(phone) == nullptr) return ApiReply::error(EC_PHONE_NOT_BOUND);
        return feature<SmsCodes>().send(phone) ? ApiReply() : ApiReply::error(EC_CODE_TOO_FREQUENT);
    }

    /// The code is taken at once, and the new password is hashed by the workers.
    void setPwd(const HttpRequest& request, const WebServer::Answer& answer) {
        const std::string phone = request.text("mobile");
        const std::string code = request.text("codeNum");
        const std::string newPwd = request.text("newPwd");
        if (newPwd.empty() || request.text("originStr") != md5(phone + options().apiKey + code + newPwd)) {
            return answer(ApiReply::error(EC_PARAM_INVILD));
        }
        if (feature<AccountStore>().findByPhone(phone) == nullptr) return answer(ApiReply::error(EC_PHONE_NOT_BOUND));
        if (!feature<SmsCodes>().redeem(phone, code)) return answer(ApiReply::error(EC_CODE_IS_WRONG));
        feature<AccountStore>().hashThen(newPwd, [this, phone, answer](PasswordHash hash) {
            // A bound number stays bound, so this is the account that the code was sent for.
            Account* account = feature<AccountStore>().findByPhone(phone);
            if (account == nullptr) return answer(ApiReply::error(EC_PHONE_NOT_BOUND));
            feature<AccountStore>().setPassword(*account, std::move(hash));
            answer({});
        });
    }
};

const FeatureRegistration<PasswordResetService> registration;

}  // namespace
}  // namespace reef::server
