/*
 * Drains SDL's event queue and passes each event on: the mouse to the touches, keys and text to
 * the keyboard focus, window events to the device as background or foreground. `pressed_` and
 * `inBackground_` remember what was last reported, so that repeated events are dropped and touches
 * come as matched pairs of a begin and an end or cancel.
 */
#include "engine/window/input_pump.h"

#include <SDL.h>

#include <memory>
#include <utility>

#include "engine/base/error.h"
#include "engine/engine.h"
#include "engine/input/back_key.h"
#include "engine/input/held_keys.h"
#include "engine/input/keyboard_focus.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/system/device.h"

namespace reef {
namespace {

std::optional<EditKey> shortCutOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_a: return EditKey::selectAll;
        case SDLK_c: return EditKey::copy;
        case SDLK_x: return EditKey::cut;
        case SDLK_v: return EditKey::paste;
        default: return std::nullopt;
    }
}

// Letters count only with Control held. A plain "a" gives no edit key here and arrives as
// SDL_TEXTINPUT instead.
std::optional<EditKey> editKeyOf(SDL_Keycode key, bool control) {
    switch (key) {
        case SDLK_LEFT: return EditKey::left;
        case SDLK_RIGHT: return EditKey::right;
        case SDLK_HOME: return EditKey::home;
        case SDLK_END: return EditKey::end;
        case SDLK_BACKSPACE: return EditKey::backspace;
        case SDLK_DELETE: return EditKey::del;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return EditKey::enter;
        case SDLK_ESCAPE: return EditKey::escape;
        default: return control ? shortCutOf(key) : std::nullopt;
    }
}

std::optional<HeldKey> heldKeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return HeldKey::shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return HeldKey::ctrl;
        case SDLK_LALT:
        case SDLK_RALT: return HeldKey::alt;
        case SDLK_z: return HeldKey::z;
        default: return std::nullopt;
    }
}

// A key can be both held and edited with, so the held keys are told first, of presses and releases
// alike. Editing and the back key look at presses only.
void deliverKey(const SDL_KeyboardEvent& event) {
    const bool pressed = event.type == SDL_KEYDOWN;
    if (const auto held = heldKeyOf(event.keysym.sym)) pressed ? heldKeys().press(*held) : heldKeys().release(*held);
    if (!pressed) return;
    const bool control = (event.keysym.mod & KMOD_CTRL) != 0;
    const auto key = editKeyOf(event.keysym.sym, control);
    // The keyboard focus has the first claim: once `pressKey` returns true, Escape does not also
    // act as the back key.
    if (!key || keyboardFocus().pressKey(*key, {.shift = (event.keysym.mod & KMOD_SHIFT) != 0, .word = control}))
        return;
    // SDL repeats a key that stays down; only the first press counts as going back.
    if (key == EditKey::escape && event.repeat == 0) backKey().release();
}

void deliverLongComposition(const SDL_TextEditingExtEvent& event) {
    // SDL hands over ownership of this text, so it must be freed here, even when `compose` throws.
    const std::unique_ptr<char, decltype(&SDL_free)> text(event.text, SDL_free);
    keyboardFocus().compose(text.get(), event.start);
}

}  // namespace

void InputPump::pump() {
    // Each event has its own guard, and the loop runs until the queue is empty.
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) guarded([&] { deliver(event); });
    // Asked after the events, since they may have moved the keyboard focus.
    window_.setInputArea(keyboardFocus().inputArea());
}

void InputPump::deliver(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: return deliverMouse(event);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return deliverKey(event.key);
        case SDL_TEXTINPUT: return keyboardFocus().typeText(event.text.text);
        case SDL_TEXTEDITING: return keyboardFocus().compose(event.edit.text, event.edit.start);
        case SDL_TEXTEDITING_EXT: return deliverLongComposition(event.editExt);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) setInBackground(false);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // The release of a key still down will go to another window, and the key would
                // seem held for good.
                heldKeys().releaseAll();
                setInBackground(true);
            }
            if (event.window.event == SDL_WINDOWEVENT_RESTORED) setInBackground(false);
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) setInBackground(true);
            return;
        // Noted for `FrameLoop::run`, which reports whether closing was what ended the game.
        case SDL_QUIT: sawClose_ = true; return engine().quit();
        default: return;
    }
}

void InputPump::deliverMouse(const SDL_Event& event) {
    const auto pointAt = [this](int x, int y) {
        return window_.toDesign({static_cast<float>(x), static_cast<float>(y)});
    };
    if (event.type == SDL_MOUSEMOTION) {
        // Moving without the button down is no touch.
        if (pressed_) touches().move(pointAt(event.motion.x, event.motion.y));
        return;
    }
    const bool pressed = event.type == SDL_MOUSEBUTTONDOWN;
    // The button is tested first, so that other buttons leave `pressed_` alone. After a cancel
    // `pressed_` is already false, so the late release equals it and no `end` follows.
    if (event.button.button != SDL_BUTTON_LEFT || std::exchange(pressed_, pressed) == pressed) return;
    const Vec2 point = pointAt(event.button.x, event.button.y);
    if (pressed) return touches().begin(point);
    touches().end(point);
}

void InputPump::setInBackground(bool inBackground) {
    // Minimising can bring both a lost focus and a minimised event; only the first of them is
    // passed on.
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    // The button may be let go where the window never hears of it.
    if (inBackground && std::exchange(pressed_, false)) touches().cancel();
    device().events().dispatchEvent(inBackground ? Device::EVENT_ENTER_BACKGROUND : Device::EVENT_ENTER_FOREGROUND);
}

}  // namespace reef
