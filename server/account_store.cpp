#include "server/account_store.h"

#include "engine/base/error.h"
#include "engine/base/strings.h"

namespace reef::server {
namespace {

const FeatureRegistration<AccountStore> registration;

}  // namespace

AccountStore::AccountStore(LocalServer& server) : Feature(server) {
    keep("accounts", accounts_);
}

bool AccountStore::isValidName(std::string_view name) {
    constexpr std::size_t MAX_LENGTH = 20;
    // A name that is not UTF-8 would come back from the saved state as another.
    return !name.empty() && utf8Length(name) <= MAX_LENGTH && encodeUtf8(decodeUtf8(name)) == name;
}

std::string AccountStore::unusedName(const std::string& prefix) {
    std::string name;
    do {
        name = prefix + std::to_string(random().between(100000, 999999));
    } while (find(name) != nullptr);
    return name;
}

Account& AccountStore::create(const std::string& name, std::string_view password) {
    if (find(name) != nullptr) fail("the account {} exists already", name);
    return accounts_[name] = {.name = name, .password = PasswordHash::of(password, hashRounds)};
}

Account* AccountStore::find(std::string_view nameOrPhone) {
    const auto named = accounts_.find(nameOrPhone);
    return named != accounts_.end() ? &named->second : findByPhone(nameOrPhone);
}

Account* AccountStore::findByPhone(std::string_view phone) {
    if (phone.empty()) return nullptr;
    for (const auto& [name, account] : accounts_.plain()) {
        if (account.phone == phone) return &accounts_.at(name);
    }
    return nullptr;
}

void AccountStore::setPassword(Account& account, std::string_view password) {
    accounts_.touch(account.name);  // A reference may be kept from long before.
    account.password = PasswordHash::of(password, hashRounds);
}

}  // namespace reef::server
