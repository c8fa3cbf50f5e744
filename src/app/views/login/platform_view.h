#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "app/controllers/login_ctrl.h"
#include "app/views/view_base.h"
#include "engine/ui/edit_box.h"

namespace reef {

/// What a form must hold before it is sent, and the text key of the toast for when it is empty.
struct RequiredField {
    std::string_view text;
    std::string_view toastKey;
};

/// False, after the toast of the first one, when a field is empty.
bool allFilled(std::initializer_list<RequiredField> fields);

/// The base of the own account platform's screens. Their window, `pnlContent`, pops in over the dimming mask, and their
/// edit boxes trim what was typed.
class PlatformView : public ViewBase {
protected:
    using ViewBase::ViewBase;

    void construct() override;
    void onEnter() override;

    static void popIn(
        Node& panel, std::function<void()> then = [] {});
    /// The edit box in a field panel.
    static EditBox& boxIn(Node& panel) { return panel.child<EditBox>("box"); }
    /// Wires `pnlOtherLogin`, and hides it where the channel offers no such login.
    void initOtherLogin();
    void returnToLogin();
    LoginCtrl& ctrl() const { return *ctrl_; }

private:
    static void trimBoxesBelow(Node& node);
    void logInWith(std::string_view service);

    const std::shared_ptr<LoginCtrl> ctrl_ = controller<LoginCtrl>();
};

}  // namespace reef
