/*
 * Checks the three password boxes on the client and passes the current and the new password to the
 * login controller. Sending does not close the form. The model's change event does, so after a
 * refusal the player can correct the boxes and try again.
 */
#include "app/controllers/login_ctrl.h"
#include "app/utils/lang.h"
#include "app/views/view_manager.h"
#include "app/views/view_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"

namespace reef {
namespace {

/// The password form. It stays open until the account service has taken the new password.
class RoleChangePassword : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "change_password";

    RoleChangePassword() : ViewBase(LAYOUT_NAME) {}

private:
    void onCreate() override {
        enableMask(true);
        child<Button>("close_btn").onTap([this] { close(); });
        child<Button>("btn_confirm").onTap([this] { confirm(); });
        listen(modelOf<LoginCtrl>(), LoginModel::EVENT_UPDATE_CHANGE_PASSWORD, [this] { close(); });
    }

    void confirm() {
        const std::string current = child<TextField>("input_box_1").getText();
        const std::string wanted = child<TextField>("input_box_2").getText();
        const std::string repeated = child<TextField>("input_box_3").getText();
        // The checks run in the order of the boxes and the first failure ends them. An empty new
        // password is caught before the comparison, so two empty boxes ask for a new password and
        // do not pass as a match.
        if (current.empty()) return viewManager->showTip(_LANG("ROLE_PASSWORD_NEED_CURRENT"));
        if (wanted.empty()) return viewManager->showTip(_LANG("ROLE_PASSWORD_NEED_NEW"));
        if (repeated != wanted) return viewManager->showTip(_LANG("ROLE_PASSWORD_MISMATCH"));
        controller<LoginCtrl>()->changeOldPassword(current, wanted);
    }
};

const ViewRegistration<RoleChangePassword> registration{ROLE_CHANGE_PASSWORD};

}  // namespace
}  // namespace reef
