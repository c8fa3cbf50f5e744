/*
 * Wraps an SDL window with an OpenGL ES 2 context, either made here or borrowed through
 * `options.handle`. Opening starts the video driver, sets the context attributes, then makes
 * window and context; `close` undoes this in reverse and serves a half-finished opening too.
 * `toDesign` and `setInputArea` convert between window places, counted from the top, and design
 * points, counted from the bottom.
 */
#include "engine/window/window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <cstdlib>

#include <vector>

#include "engine/base/error.h"

namespace reef {
namespace {

/// The graphics driver keeps allocations in its statics. Unloaded, it would leak them, and be slow to start again.
void keepDriverLoaded() {
    // Names are gathered first, so that `dlopen` does not run while the loader's list is being
    // walked.
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* names) {
            static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    for (const std::string& library : libraries) {
        for (const char* mark : {"libEGL", "libgallium", "_dri.so"}) {
            // The library is loaded already; opening it again with RTLD_NODELETE is what pins it.
            if (library.find(mark) != std::string::npos) dlopen(library.c_str(), RTLD_LAZY | RTLD_NODELETE);
        }
    }
}

void startVideo(bool offscreen) {
    // Otherwise SDL would fall back to drawing offscreen, and the game would run unseen. A driver that is asked for
    // by name is taken at its word.
    const bool hasDisplay = std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
    if (!offscreen && !hasDisplay && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
        fail("there is no display to show the game on: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    if (offscreen) {
        // Override priority, because an SDL_VIDEODRIVER set in the environment would win over a
        // normal hint.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody would hear the quit event that SDL makes of an interrupt.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot start the video driver: {}", SDL_GetError());
}

// Must run before the window is created, as SDL picks the window's pixel format from these
// attributes.
void askForContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(bits, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

}  // namespace

Window::Window(const WindowOptions& options) : window_(static_cast<SDL_Window*>(options.handle)) {
    if (window_ == nullptr) open(options);
    // `present` must not wait for the monitor, as the frame loop keeps its own time.
    SDL_GL_SetSwapInterval(0);
    // Edit boxes show the composition themselves, however long it is.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // The click that brings the window to the front also counts as a touch.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL may begin with text input on. `inputArea_` starts empty, and `setInputArea` does nothing
    // while the area is unchanged, so both must start as off.
    SDL_StopTextInput();
}

Window::~Window() {
    // A borrowed window has no context of its own here, and so is left to its owner.
    if (ownContext_ != nullptr) close();
}

void Window::open(const WindowOptions& options) {
    startVideo(options.offscreen);
    askForContext();
    window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.width,
                         options.size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ != nullptr) ownContext_ = SDL_GL_CreateContext(window_);
    // Only now are the driver's libraries loaded, and the `close` below could unload them.
    keepDriverLoaded();
    if (ownContext_ != nullptr) return;
    // Copied before `close`, whose SDL calls may replace the message. The destructor does not run
    // when the constructor fails, so the clean-up has to happen here.
    const std::string reason = SDL_GetError();
    close();
    fail("cannot open a window with OpenGL ES 2: {}", reason);
}

void Window::close() {
    if (ownContext_ != nullptr) SDL_GL_DeleteContext(ownContext_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    // At least 1, since `toDesign` divides by it.
    return {static_cast<float>(SDL_max(width, 1)), static_cast<float>(SDL_max(height, 1))};
}

PixelSize Window::drawableSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    return size;
}

bool Window::isMinimised() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::present() {
    SDL_GL_SwapWindow(window_);
}

// In a window of 800 by 600, the place (200, 150) lies at a quarter of the design width and, with
// y turned over, at three quarters of its height.
Vec2 Window::toDesign(Vec2 place) const {
    const Size window = size();
    return {place.x / window.width * SCREEN_SIZE.width, (1 - place.y / window.height) * SCREEN_SIZE.height};
}

void Window::setInputArea(const std::optional<Rect>& area) {
    if (area == inputArea_) return;
    if (area) {
        const Vec2 scale{size().width / SCREEN_SIZE.width, size().height / SCREEN_SIZE.height};
        // SDL wants the top left corner, so y is measured down from the design's top edge: an area
        // touching that edge gets 0.
        SDL_Rect place{static_cast<int>(area->x * scale.x),
                       static_cast<int>((SCREEN_SIZE.height - area->top()) * scale.y),
                       static_cast<int>(area->width * scale.x), static_cast<int>(area->height * scale.y)};
        SDL_SetTextInputRect(&place);
        // An area that merely moves keeps text input running.
        if (!inputArea_) SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
    inputArea_ = area;
}

}  // namespace reef
