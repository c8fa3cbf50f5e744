#include "app/error_code.h"
#include "app/models/activity/activity_const.h"
#include "app/protocol/mobile.h"
#include "server/account_store.h"
#include "server/game_server.h"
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
        onLater(M_Mobile.checkActiveCode, &MobileService::bind);
    }

private:
    Reply<> sendCode(Role& role, const msg::mobile::CodeRequest& request) {
        if (request.mobile <= 0) return SystemError::argument;
        const std::string phone = std::to_string(request.mobile);
        if (isTaken(phone, role)) return MobileError::hadExist;
        if (!feature<SmsCodes>().send(phone)) return RoleError::sendCodeTooFrequently;
        return {};
    }

    /// The code is taken at once, and the new password is hashed by the workers.
    void bind(Role& role, const msg::mobile::Binding& binding, const GameServer::Answer<NoBody>& answer) {
        AccountStore& accounts = feature<AccountStore>();
        const Account* account = accounts.find(role.account);
        const std::string phone = std::to_string(binding.mobile);
        if (account == nullptr || binding.password.size() < SHORTEST_PASSWORD) return answer(MobileError::setNewPwdErr);
        if (!account->phone.empty() || isTaken(phone, role)) return answer(MobileError::hadExist);
        if (!feature<SmsCodes>().redeem(phone, binding.codeNum)) return answer(MobileError::notMatch);
        accounts.hashThen(binding.password, [this, roleId = role.id, phone, answer](PasswordHash hash) {
            Role* bound = roles().find(roleId);
            Account* holder = bound != nullptr ? feature<AccountStore>().find(bound->account) : nullptr;
            if (holder == nullptr) return answer(MobileError::setNewPwdErr);
            // Another binding may have been made meanwhile, of this account or of this number.
            if (!holder->phone.empty() || isTaken(phone, *bound)) return answer(MobileError::hadExist);
            holder->phone = phone;
            feature<AccountStore>().setPassword(*holder, std::move(hash));
            const Json& activity = table("activity_config").at(ActivityConst::ActivityIds::BIND_PHONE);
            feature<Wallet>().grant(*bound, Json::array({activity["params"]["award"]}));
            answer({});
        });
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
