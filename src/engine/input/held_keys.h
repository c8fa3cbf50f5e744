#pragma once

#include <bitset>

#include "engine/base/event_dispatcher.h"

namespace reef {

/// The keys that a tool may hold down while it clicks. Left and right ones count as one.
enum class HeldKey { shift, ctrl, alt, z };

/// Which of those keys are held. A key pressed while a text is being edited belongs to that text and is not counted,
/// and every key counts as let go when the window loses the keyboard, since it may be let go where nobody hears.
class HeldKeys : public EventDispatcher {
public:
    static constexpr Event<HeldKey> KEY_DOWN{"HELD_KEY_DOWN"};
    static constexpr Event<HeldKey> KEY_UP{"HELD_KEY_UP"};

    /// Ignored while a text is being edited, and for a key that is held already.
    void press(HeldKey key);
    /// Ignored for a key that is not held.
    void release(HeldKey key);
    /// Lets go of every held key, each with its KEY_UP.
    void releaseAll();

    bool isHeld(HeldKey key) const { return held_.test(index(key)); }
    bool any() const { return held_.any(); }
    /// Whether exactly these keys are held, and no other.
    bool areExactly(std::initializer_list<HeldKey> keys) const;

private:
    static std::size_t index(HeldKey key) { return static_cast<std::size_t>(key); }

    std::bitset<4> held_;
};

HeldKeys& heldKeys();

}  // namespace reef
