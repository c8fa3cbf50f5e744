#pragma once

#include <functional>

#include "engine/time/scope.h"

namespace reef {

/// The wait in a game server's login queue. While it lasts, the request-wait overlay stays up without a break and the
/// login is tried again every second. What was registered through this scope ends with the wait, so a late answer to
/// an earlier try cannot let the player in twice.
class LoginQueue : public Scope {
public:
    /// Does nothing while the wait is on.
    void enter(std::function<void()> retry);
    /// Does nothing unless it is.
    void leave();

private:
    bool waiting_ = false;
};

}  // namespace reef
