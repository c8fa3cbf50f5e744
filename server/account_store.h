#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "server/feature.h"
#include "server/kept_map.h"
#include "server/password_hash.h"

namespace reef::server {

struct Account {
    std::string name;
    PasswordHash password;
    /// A bound phone number logs in just as the name does. Empty while there is none.
    std::string phone;

    static constexpr std::string_view KEY_FIELD = "name";
    static void forEachField(auto& self, auto&& visit) {
        visit("name", self.name);
        visit("password", self.password);
        visit("phone", self.phone);
    }
};

/// All accounts, for every feature that logs players in or changes their credentials. An account is never removed, so
/// a reference to one stays good.
class AccountStore : public Feature {
public:
    explicit AccountStore(LocalServer& server);

    static bool isValidName(std::string_view name);
    /// The prefix and six digits.
    std::string unusedName(const std::string& prefix);

    /// A name that `find` knows already is an error.
    Account& create(const std::string& name, std::string_view password);
    Account& create(const std::string& name, PasswordHash password);
    /// By name, or else by bound phone number. Both give null when there is no such account.
    Account* find(std::string_view nameOrPhone);
    Account* findByPhone(std::string_view phone);
    void setPassword(Account& account, std::string_view password);
    void setPassword(Account& account, PasswordHash password);

    /// Hashing takes long enough to hold up every other client, so it is done by the workers, and the result is
    /// handed on later.
    void hashThen(std::string password, std::function<void(PasswordHash)> then);
    /// Hands on the account, or null when the password is not its own, as it stands once the check is done.
    void checkThen(const Account& account, std::string password, std::function<void(Account*)> then);
    std::size_t count() const { return accounts_.size(); }

    /// The work that hashing a new password takes. Tests lower it.
    int hashRounds = 100000;

private:
    KeptMap<std::string, Account, std::less<>> accounts_;
};

}  // namespace reef::server
