#pragma once

#include <cstdint>

namespace reef {

class Node;
class TextField;

/// When a screen's last SMS code went out, on the device clock. Each screen derives a type of its own from this and
/// keeps it for the whole run, so that reopening the screen does not lift its pause.
struct CodePause {
    double sentAt = 0;
};

/// The three fields of a phone binding and their rules, shared by the settings and the profile's form. The screen
/// takes their widgets from the "binding" layout styles, and its buttons call the actions.
/// The first check that fails is shown as a toast.
class PhoneBindingForm {
public:
    PhoneBindingForm(Node& view, CodePause& pause);
    PhoneBindingForm(const PhoneBindingForm&) = delete;
    PhoneBindingForm& operator=(const PhoneBindingForm&) = delete;

    void askForCode();
    /// Binds the number for which a code was last asked, whatever the phone box holds by now.
    void bind() const;

    /// Puts the bound number in the place of the phone box.
    void showBoundNumber() const;
    /// The toast and the reward of a binding that has just succeeded.
    static void celebrate();

private:
    TextField& phoneBox_;
    TextField& codeBox_;
    TextField& passwordBox_;
    Node& view_;
    CodePause& pause_;
    std::int64_t phone_ = 0;
};

}  // namespace reef
