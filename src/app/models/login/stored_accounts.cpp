#include "app/models/login/stored_accounts.h"

#include <algorithm>

#include "engine/system/key_value_store.h"
#include "engine/system/protected_store.h"
#include "utils/json.h"

namespace reef::storedAccounts {
namespace {

constexpr const char* ACCOUNT_KEY = "account";
constexpr const char* PASSWORD_KEY = "pwd";
constexpr const char* LIST_KEY = "accounts";

std::string passwordKeyOf(const std::string& account) {
    return "accounts/" + account;
}

void saveNames(const std::vector<Credentials>& list) {
    Json entries = Json::array();
    for (const Credentials& entry : list) entries.push(Json::object({{"account", entry.account}}));
    keyValueStore().setString(LIST_KEY, entries.dump());
}

}  // namespace

Credentials current() {
    // The clear copy goes only once the protected one is safe: it may be the only key to a guest account.
    if (keyValueStore().contains(PASSWORD_KEY) &&
        protectedStore().set(PASSWORD_KEY, keyValueStore().getString(PASSWORD_KEY))) {
        keyValueStore().remove(PASSWORD_KEY);
    }
    return {keyValueStore().getString(ACCOUNT_KEY), protectedStore().get(PASSWORD_KEY).value_or("")};
}

void setCurrent(const Credentials& credentials) {
    protectedStore().set(PASSWORD_KEY, credentials.pwd);
    keyValueStore().remove(PASSWORD_KEY);
    keyValueStore().setString(ACCOUNT_KEY, credentials.account);
}

std::vector<Credentials> remembered() {
    const Json entries = Json::parse(keyValueStore().getString(LIST_KEY)).value_or(Json());
    std::vector<Credentials> list;
    bool foundClear = false;
    bool movedAll = true;
    for (const Json& entry : entries) {
        const std::string account = entry["account"].asString();
        if (account.empty()) continue;
        if (entry.has("pwd")) {
            foundClear = true;
            movedAll &= protectedStore().set(passwordKeyOf(account), entry["pwd"].asString());
        }
        list.push_back({account, protectedStore().get(passwordKeyOf(account)).value_or("")});
    }
    if (foundClear && movedAll) saveNames(list);
    return list;
}

void remember(const Credentials& credentials) {
    auto list = remembered();
    if (std::ranges::count(list, credentials.account, &Credentials::account) == 0)
        list.insert(list.begin(), credentials);
    protectedStore().set(passwordKeyOf(credentials.account), credentials.pwd);
    saveNames(list);
}

void forget(const std::string& account) {
    auto list = remembered();
    std::erase_if(list, [&](const Credentials& entry) { return entry.account == account; });
    saveNames(list);
    protectedStore().remove(passwordKeyOf(account));
}

}  // namespace reef::storedAccounts
