#pragma once

#include "engine/window/window.h"

union SDL_Event;

namespace reef {

/// Hands the window's events to the engine: the left mouse button (or the first finger) as touches, keys and the input
/// method's text to whoever has the keyboard, Escape as the back key, and leaving the window as going to the
/// background.
class InputPump {
public:
    explicit InputPump(Window& window) : window_(window) {}

    /// Delivers everything that is waiting. Closing the window asks the engine to quit.
    void pump();
    bool sawClose() const { return sawClose_; }

private:
    void deliver(const SDL_Event& event);
    void deliverMouse(const SDL_Event& event);
    void setInBackground(bool inBackground);

    Window& window_;
    bool pressed_ = false;
    bool inBackground_ = false;
    bool sawClose_ = false;
};

}  // namespace reef
