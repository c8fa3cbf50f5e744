#pragma once

#include <functional>
#include <string>

#include "app/models/login/login_records.h"

namespace reef {

/// The opening arguments of the own platform's registration screen.
struct SdkRegParams {
    /// The name that the platform suggests.
    std::string defaultAccount;
};

/// Those of the confirmation before an account is forgotten.
struct SdkDelParams {
    std::string account;
    /// Runs when the player confirms.
    std::function<void()> callback;
};

/// Those of the window that binds a channel user to a new account.
struct BindAccountParams {
    std::string phoneNum;
    std::string openId;
    ChannelLogin sdkParams;
};

}  // namespace reef
