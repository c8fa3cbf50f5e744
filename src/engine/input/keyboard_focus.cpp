/*
 * Remembers at most one client and passes typing, composition and keys on to it. The pointer does
 * not own the client, so a client must be forgotten before it dies, or later input would reach a
 * dead object.
 */
#include "engine/input/keyboard_focus.h"

#include <utility>

namespace reef {

void KeyboardFocus::focus(KeyboardClient& client) {
    if (hasFocus(client)) return;
    // The new client is in place before the old one is told, so a `forget` from inside `focusLost`
    // leaves the newcomer alone.
    if (KeyboardClient* previous = std::exchange(client_, &client)) previous->focusLost();
}

void KeyboardFocus::endEditing() {
    if (KeyboardClient* previous = std::exchange(client_, nullptr)) previous->focusLost();
}

void KeyboardFocus::forget(const KeyboardClient& client) {
    if (hasFocus(client)) client_ = nullptr;
}

std::optional<Rect> KeyboardFocus::inputArea() const {
    if (!client_) return std::nullopt;
    return client_->caretArea();
}

void KeyboardFocus::typeText(std::string_view text) {
    if (client_) client_->textTyped(text);
}

void KeyboardFocus::compose(std::string_view text, int caret) {
    if (client_) client_->compositionChanged(text, caret);
}

bool KeyboardFocus::pressKey(EditKey key, EditModifiers modifiers) {
    if (!client_) return false;
    client_->keyPressed(key, modifiers);
    return true;
}

void KeyboardFocus::touchBegan(Vec2 point) {
    if (client_ && !client_->ownsTouchAt(point)) endEditing();
}

}  // namespace reef
