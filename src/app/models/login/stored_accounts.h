#pragma once

#include <string>
#include <vector>

#include "app/models/login/login_records.h"

/// The accounts that the device keeps between runs: names in the key-value store, passwords in the protected store.
/// The protected store also keeps the names, so that an account outlives a lost or damaged settings file. A password
/// that an earlier version left in clear is moved over when it is first read.
namespace reef::storedAccounts {

/// The account that the start button logs in with; empty texts when there is none.
Credentials current();
/// The account is remembered as well, so that the one it replaces can still be chosen again.
void setCurrent(const Credentials& credentials);

/// The list that the own platform's login screen offers, the one added last in front.
std::vector<Credentials> remembered();
/// An account that is listed already keeps its place and takes the new password.
void remember(const Credentials& credentials);
void forget(const std::string& account);

}  // namespace reef::storedAccounts
