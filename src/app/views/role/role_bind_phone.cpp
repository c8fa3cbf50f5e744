/*
 * Connects the buttons of the binding screen to a PhoneBindingForm and switches the screen to its
 * bound state. That state is reached in two ways: at once, if the role model already has a bound
 * phone, or later through the success event. Only the event brings the toast and the reward.
 */
#include <optional>

#include "app/controllers/role_ctrl.h"
#include "app/my_app.h"
#include "app/views/role/phone_binding_form.h"
#include "app/views/view_registry.h"
#include "engine/ui/button.h"

namespace reef {
namespace {

struct FormCodePause : CodePause {};

/// Binds a phone number to the account by an SMS code, and sets the password with it. Once bound, it shows the number.
class RoleBindPhone : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "bind_phone";

    RoleBindPhone() : ViewBase(LAYOUT_NAME) {}

private:
    void onCreate() override {
        enableMask(true);
        // The form looks up its text fields as it is constructed, so it is made here and not with
        // the view. It must exist before a button or showBound() uses it.
        form_.emplace(*this, app->lasting<FormCodePause>());
        child<Button>("close_btn").onTap([this] { close(); });
        child<Button>("btn_get_code").onTap([this] { form_->askForCode(); });
        child<Button>("btn_confirm").onTap([this] { form_->bind(); });

        RoleModel& role = modelOf<RoleCtrl>();
        if (role.isBindPhone()) showBound();
        setModel(role);
        addModelEvent(RoleModel::EVENT_BIND_PHONE_SUCCESS, [this] {
            showBound();
            PhoneBindingForm::celebrate();
        });
    }

    void showBound() {
        for (const char* name : {"codeRow", "passwordRow", "txt_tips", "btn_confirm"}) child(name).setVisible(false);
        child("boundPicture").setVisible(true);
        form_->showBoundNumber();
    }

    std::optional<PhoneBindingForm> form_;
};

const ViewRegistration<RoleBindPhone> registration{ROLE_BIND_PHONE};

}  // namespace
}  // namespace reef
