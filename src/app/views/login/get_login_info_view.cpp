#include "app/controllers/login_ctrl.h"
#include "app/utils/lang.h"
#include "app/views/common_view/popup_view.h"
#include "app/views/login/login_params.h"
#include "app/views/view_manager.h"
#include "app/views/view_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/edit_box.h"

namespace reef {
namespace {

constexpr std::size_t PHONE_NUMBER_LENGTH = 11;

/// Resets a forgotten password, with a code that is sent to the account's phone.
class GetLoginInfoView : public PopupView {
public:
    GetLoginInfoView() : PopupView({.size = {450, 330}, .title = _LANG("PHONE_CHANGE_PASSWORD")}, "chang_phone_num") {}

private:
    void onCreate() override {
        child<Button>("code_btn").onTap([this] { handleCode(); });
        child<Button>("confirm_btn").onTap([this] { handleConfirm(); });
    }

    void handleCode() {
        if (checkPhone()) controller<LoginCtrl>()->getChangeCode(textIn("phone_bg"));
    }

    void handleConfirm() {
        if (!checkPhone()) return;
        const LoginCtrl::PasswordReset reset{textIn("phone_bg"), textIn("text_bg"), textIn("password_bg")};
        if (reset.code.empty()) return viewManager->showTip(_LANG("LOGIN_INPUT_TIP_10"), LOGIN_TIP_POSITION);
        if (reset.pwd.empty()) return viewManager->showTip(_LANG("PWD_IS_NULL"), LOGIN_TIP_POSITION);
        controller<LoginCtrl>()->changePwd(reset);
    }

    bool checkPhone() {
        if (textIn("phone_bg").size() == PHONE_NUMBER_LENGTH) return true;
        viewManager->showTip(_LANG("PHONE_LENGTH_ERROR"), LOGIN_TIP_POSITION);
        return false;
    }

    std::string textIn(std::string_view background) { return child(background).child<EditBox>("box").getText(); }
};

const ViewRegistration<GetLoginInfoView> registration{GET_LOGIN_INFO_VIEW};

}  // namespace
}  // namespace reef
