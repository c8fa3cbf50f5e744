/*
 * Keeps the set of held keys and updates it before each event goes out, so a listener that queries
 * it sees the new state.
 */
#include "engine/input/held_keys.h"

#include "engine/input/keyboard_focus.h"

namespace reef {

void HeldKeys::press(HeldKey key) {
    if (isHeld(key) || keyboardFocus().isEditing()) return;
    held_.set(index(key));
    dispatchEvent(KEY_DOWN, key);
}

void HeldKeys::release(HeldKey key) {
    // Editing is not checked here, so a key pressed before it began can still be released.
    if (!isHeld(key)) return;
    held_.reset(index(key));
    dispatchEvent(KEY_UP, key);
}

void HeldKeys::releaseAll() {
    for (const HeldKey key : {HeldKey::shift, HeldKey::ctrl, HeldKey::alt, HeldKey::z}) release(key);
}

bool HeldKeys::areExactly(std::initializer_list<HeldKey> keys) const {
    std::bitset<4> wanted;
    for (const HeldKey key : keys) wanted.set(index(key));
    return held_ == wanted;
}

}  // namespace reef
