#pragma once

#include <functional>
#include <string>

namespace reef {

class TextField;

/// Keeps the accepted text of a name or account box. When editing ends, the text is trimmed and accepted, unless it
/// holds a sensitive word: then a toast says so and the box gets its last accepted text back. Typing cut by the box's
/// length limit is told once an editing. It is a member of the view that the box stands in.
class CheckedInput {
public:
    /// A password may be any word.
    enum class Words { checked, unchecked };

    CheckedInput() = default;
    CheckedInput(const CheckedInput&) = delete;
    CheckedInput& operator=(const CheckedInput&) = delete;

    /// Takes over the box's edit handler.
    void watch(TextField& box, Words words = Words::checked);
    const std::string& accepted() const { return accepted_; }
    /// Accepts the text without a check, and shows it.
    void accept(std::string text);
    /// Runs with the text that the player's editing leaves accepted.
    void onAccepted(std::function<void(const std::string&)> handler) { onAccepted_ = std::move(handler); }

private:
    TextField* box_ = nullptr;
    std::string accepted_;
    std::function<void(const std::string&)> onAccepted_;
    bool toldTheLimit_ = false;
};

/// Takes over the box's edit handler, so that its text loses the blanks around it when editing ends: for a box without
/// words to check, such as a password, a room number or a phone number.
void trimWhenEdited(TextField& box);

}  // namespace reef
