#pragma once

#include <optional>
#include <string>

#include "engine/base/geometry.h"
#include "engine/render/image.h"

struct SDL_Window;

namespace reef {

/// One pixel a point.
inline constexpr PixelSize DESIGN_PIXELS{static_cast<int>(SCREEN_SIZE.width), static_cast<int>(SCREEN_SIZE.height)};

struct WindowOptions {
    /// An `SDL_Window` with a current OpenGL ES 2 context and a stencil buffer, both of which stay their owner's.
    /// Without one, a window is made as the other options say.
    void* handle = nullptr;
    /// Draws into memory and needs no display.
    bool offscreen = false;
    std::string title = "Reefshot";
    PixelSize size = DESIGN_PIXELS;
};

/// A resizable window with its graphics context. The design area is stretched over it both ways.
class Window {
public:
    /// A window that cannot be had is an error.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// For the `WindowOptions` of whoever is to borrow this window.
    void* handle() const { return window_; }
    PixelSize drawableSize() const;
    bool isMinimised() const;
    /// Shows what was drawn, without waiting for the monitor.
    void present();

    /// The design point under a place in the window, which is counted from its top left corner.
    Vec2 toDesign(Vec2 place) const;
    /// Switches text input on, with the input method's candidates at that design area, or off.
    void setInputArea(const std::optional<Rect>& area);

private:
    void open(const WindowOptions& options);
    void close();
    Size size() const;

    SDL_Window* window_ = nullptr;
    /// Null for a window that is only borrowed.
    void* ownContext_ = nullptr;
    std::optional<Rect> inputArea_;
};

}  // namespace reef
