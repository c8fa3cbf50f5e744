#include "app/error_code.h"
#include "app/models/activity/activity_const.h"
#include "app/protocol/mobile.h"
#include "server/account_store.h"
#include "server/sms_codes.h"
#include "server/wallet.h"

namespace reef::server {
namespace {

constexpr std::size_t SHORTEST_PASSWORD = 6;

/// Binds a phone to a role's account, once, and rewards that. The number then logs in with the password chosen here.
class MobileService : public Feature {
public:
    explicit MobileService(LocalServer& server) : Feature(server) {
        on(M_Mobile.sendActiveCode, &MobileService::sendCode);
        on(M_Mobile.checkActiveCode, &MobileService::bind);
    }

private:
    Reply<> sendCode(Role& role, const msg::mobile::CodeRequest& request) {
        if (request.mobile <= 0) return SystemError::argument;
        const std::string phone = std::to_string(request.mobile);
        if (isTaken(phone, role)) return MobileError::hadExist;
        if (!feature<SmsCodes>().send(phone)) return RoleError::sendCodeTooFrequently;
        return {};
    }

    Reply<> bind(Role& role, const msg::mobile::Binding& binding) {
        AccountStore& accounts = feature<AccountStore>();
        Account* account = accounts.find(role.account);
        const std::string phone = std::to_string(binding.mobile);
        if (account == nullptr || binding.password.size() < SHORTEST_PASSWORD) return MobileError::setNewPwdErr;
        if (!account->phone.empty() || isTaken(phone, role)) return MobileError::hadExist;
        if (!feature<SmsCodes>().redeem(phone, binding.codeNum)) return MobileError::notMatch;
        account->phone = phone;
        accounts.setPassword(*account, binding.password);
        const Json& activity = table("activity_config").at(ActivityConst::ActivityIds::BIND_PHONE);
        feature<Wallet>().grant(role, Json::array({activity["params"]["award"]}));
        return {};
    }

    /// A number logs in as a name does, so another account's name counts too.
    bool isTaken(const std::string& phone, const Role& role) const {
        const Account* holder = feature<AccountStore>().find(phone);
        return holder != nullptr && holder->name != role.account;
    }
};

const FeatureRegistration<MobileService> registration;

}  // namespace
}  // namespace reef::server
