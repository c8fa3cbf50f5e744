#pragma once

namespace reef {

/// What the player sees while a request is waited for. Each call does nothing when it is already in that state.
class RequestOverlay {
public:
    virtual ~RequestOverlay() = default;

    virtual void show() = 0;
    virtual void hide() = 0;
};

}  // namespace reef
