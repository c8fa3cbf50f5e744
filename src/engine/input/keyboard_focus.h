#pragma once

#include <optional>
#include <string_view>

#include "engine/base/geometry.h"

namespace reef {

/// What a key, or a short cut, asks of the text being edited.
enum class EditKey { left, right, home, end, backspace, del, enter, escape, selectAll, copy, cut, paste };

struct EditModifiers {
    /// Moving the caret extends the selection.
    bool shift = false;
    /// Moving and deleting go by words.
    bool word = false;
};

/// Something that can be typed into.
class KeyboardClient {
public:
    virtual ~KeyboardClient() = default;

    virtual void textTyped(std::string_view text) = 0;
    virtual void compositionChanged(std::string_view text, int caret) = 0;
    virtual void keyPressed(EditKey key, EditModifiers modifiers) = 0;
    /// Called once the client no longer has the keyboard.
    virtual void focusLost() = 0;
    /// Whether a touch at this point of the screen is meant for the client.
    virtual bool ownsTouchAt(Vec2 point) const = 0;
    /// Where an input method should put its candidates, in design points.
    virtual Rect caretArea() const = 0;
};

/// Knows who has the keyboard, and hands that client whatever the player types. Input with no client is dropped.
class KeyboardFocus {
public:
    /// Gives `client` the keyboard; whoever had it loses it first.
    void focus(KeyboardClient& client);
    void endEditing();
    /// Takes the keyboard from a client that is going away, without telling it.
    void forget(const KeyboardClient& client);
    bool hasFocus(const KeyboardClient& client) const { return client_ == &client; }
    bool isEditing() const { return client_ != nullptr; }
    /// Where the input method belongs; nothing while no text is being edited.
    std::optional<Rect> inputArea() const;

    /// Finished text, from a key or from an input method.
    void typeText(std::string_view text);
    /// The input method's unfinished text, with its caret counted in characters. An empty text ends the composition.
    void compose(std::string_view text, int caret);
    /// Whether a client took the key.
    bool pressKey(EditKey key, EditModifiers modifiers = {});
    /// A touch on anything but the client ends the editing, so that what is tapped finds the text complete.
    void touchBegan(Vec2 point);

private:
    KeyboardClient* client_ = nullptr;
};

KeyboardFocus& keyboardFocus();

}  // namespace reef
