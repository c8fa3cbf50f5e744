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

std::vector<std::string> namesIn(const Json& entries) {
    std::vector<std::string> names;
    for (const Json& entry : entries) {
        if (std::string account = entry["account"].asString(); !account.empty()) names.push_back(std::move(account));
    }
    return names;
}

/// The settings file keeps the names in the form that earlier versions read; the protected store keeps a copy, since
/// a settings file that is lost or damaged must not take the only key to a guest account with it.
void saveNames(const std::vector<Credentials>& list) {
    Json entries = Json::array();
    for (const Credentials& entry : list) entries.push(Json::object({{"account", entry.account}}));
    keyValueStore().setString(LIST_KEY, entries.dump());
    protectedStore().set(LIST_KEY, entries.dump());
}

std::string currentAccount() {
    if (keyValueStore().contains(ACCOUNT_KEY)) return keyValueStore().getString(ACCOUNT_KEY);
    // The settings file has been lost; the protected store still knows whose password it holds.
    std::string account = protectedStore().get(ACCOUNT_KEY).value_or("");
    if (!account.empty()) keyValueStore().setString(ACCOUNT_KEY, account);
    return account;
}

}  // namespace

Credentials current() {
    // The clear copy goes only once the protected one is safe: it may be the only key to a guest account.
    if (keyValueStore().contains(PASSWORD_KEY) &&
        protectedStore().set(PASSWORD_KEY, keyValueStore().getString(PASSWORD_KEY))) {
        keyValueStore().remove(PASSWORD_KEY);
    }
    Credentials credentials{currentAccount(), protectedStore().get(PASSWORD_KEY).value_or("")};
    // An account that an earlier version logged in with is taken into the protected store and the list as well.
    if (!credentials.account.empty() && protectedStore().get(ACCOUNT_KEY) != credentials.account) {
        protectedStore().set(ACCOUNT_KEY, credentials.account);
        remember(credentials);
    }
    return credentials;
}

void setCurrent(const Credentials& credentials) {
    protectedStore().set(PASSWORD_KEY, credentials.pwd);
    keyValueStore().remove(PASSWORD_KEY);
    keyValueStore().setString(ACCOUNT_KEY, credentials.account);
    protectedStore().set(ACCOUNT_KEY, credentials.account);
    // The account that it replaces stays in the list, with its password, until the player forgets it.
    if (!credentials.account.empty()) remember(credentials);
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
    const auto listed = list.size();
    // Names that only the protected copy holds were lost with the settings file. One whose password has gone was
    // forgotten by a version that kept no copy.
    const std::vector<std::string> kept =
        namesIn(Json::parse(protectedStore().get(LIST_KEY).value_or("")).value_or(Json()));
    for (const std::string& account : kept) {
        if (std::ranges::count(list, account, &Credentials::account) > 0) continue;
        if (auto password = protectedStore().get(passwordKeyOf(account))) list.push_back({account, *password});
    }
    const bool copiesDiffer = !std::ranges::equal(list, kept, {}, &Credentials::account);
    if ((foundClear && movedAll) || list.size() > listed || copiesDiffer) saveNames(list);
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
