#pragma once

#include <functional>
#include <string>

#include "engine/base/geometry.h"

namespace reef {

struct ServerInfo;

/// Where the toasts of the login forms start: at the foot of the screen, so that they rise clear of the input boxes
/// and of the row of other ways to log in.
inline constexpr Vec2 LOGIN_TIP_POSITION{SCREEN_CENTER.x, 12};

/// The opening arguments of the server list.
struct ServerListParams {
    /// Runs at every press of the enter button.
    std::function<void(const ServerInfo&)> onChosen;
};

/// Those of the confirmation before a switch of accounts.
struct LoginSucParams {
    std::string accountStr;
    std::string pwdStr;
};

/// Those of the tip that a phone number is not bound.
struct GetLoginInfoFailParams {
    /// The customer service's contact number, if any.
    std::string qq;
};

/// Those of the notices and of the service agreement.
struct ReadingParams {
    /// Runs once, however the window is closed.
    std::function<void()> closeHandler;
};

}  // namespace reef
