#pragma once

#include "engine/base/event_dispatcher.h"

namespace reef {

/// The device's back key, which on a desktop is Escape.
class BackKey : public EventDispatcher {
public:
    static constexpr Event<> RELEASED{"BACK_KEY_RELEASED"};

    void release() { dispatchEvent(RELEASED); }
};

BackKey& backKey();

}  // namespace reef
