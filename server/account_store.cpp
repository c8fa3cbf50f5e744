/*
 * Keeps the accounts and does the password work for them. Look-ups and changes run on the server's
 * thread; hashThen and checkThen give the hashing to the workers and hand the result back through
 * a function that runs on the server's thread again. The worker part uses copies alone, so
 * accounts_ is not touched from two threads.
 */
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

// Nothing is reserved here: the caller has to create the account before other work can run, or the
// name may be taken.
std::string AccountStore::unusedName(const std::string& prefix) {
    std::string name;
    do {
        name = prefix + std::to_string(random().between(100000, 999999));
    } while (find(name) != nullptr);
    return name;
}

// Hashes on the calling thread and so blocks it, unlike hashThen.
Account& AccountStore::create(const std::string& name, std::string_view password) {
    return create(name, PasswordHash::of(password, hashRounds));
}

Account& AccountStore::create(const std::string& name, PasswordHash password) {
    // Without this check the assignment below would overwrite the existing account.
    if (find(name) != nullptr) fail("the account {} exists already", name);
    return accounts_[name] = {.name = name, .password = std::move(password)};
}

Account* AccountStore::find(std::string_view nameOrPhone) {
    const auto named = accounts_.find(nameOrPhone);
    return named != accounts_.end() ? &named->second : findByPhone(nameOrPhone);
}

Account* AccountStore::findByPhone(std::string_view phone) {
    // Accounts without a phone hold an empty string, so an empty search would otherwise find the
    // first of them.
    if (phone.empty()) return nullptr;
    for (const auto& [name, account] : accounts_.plain()) {
        if (account.phone == phone) return &accounts_.at(name);
    }
    return nullptr;
}

void AccountStore::setPassword(Account& account, std::string_view password) {
    setPassword(account, PasswordHash::of(password, hashRounds));
}

void AccountStore::setPassword(Account& account, PasswordHash password) {
    accounts_.touch(account.name);  // A reference may be kept from long before.
    account.password = std::move(password);
}

void AccountStore::hashThen(std::string password, std::function<void(PasswordHash)> then) {
    // The round count is copied now, so the worker does not read the member while it might change.
    workers().run([password = std::move(password), rounds = hashRounds, then = std::move(then)]() -> Workers::Done {
        return [hash = PasswordHash::of(password, rounds), then] { then(hash); };
    });
}

void AccountStore::checkThen(const Account& account, std::string password, std::function<void(Account*)> then) {
    workers().run([this, name = account.name, record = account.password, password = std::move(password),
                   then = std::move(then)]() -> Workers::Done {
        const bool matches = record.matches(password);
        // The rest on the server's thread, where the accounts may be looked at.
        return [this, name, record, password, matches, then] {
            Account* now = find(name);
            // A password changed meanwhile is the one to check.
            if (now != nullptr && now->password != record) return checkThen(*now, password, then);
            then(matches ? now : nullptr);
        };
    });
}

}  // namespace reef::server
