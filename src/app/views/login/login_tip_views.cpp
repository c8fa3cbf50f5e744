#include "app/controllers/login_ctrl.h"
#include "app/utils/lang.h"
#include "app/views/common_view/popup_view.h"
#include "app/views/login/login_params.h"
#include "app/views/view_manager.h"
#include "app/views/view_registry.h"
#include "engine/ui/button.h"

namespace reef {
namespace {

constexpr Size TIP_SIZE{450, 190};
/// The title of every tip of the account road ("提示" in Chinese).
constexpr const char* TIP_TITLE_KEY = "TIPS_TXT";

/// Says that the password has been reset.
class GetLoginInfoSucView : public PopupView {
public:
    GetLoginInfoSucView() : PopupView({.size = TIP_SIZE, .title = _LANG(TIP_TITLE_KEY)}, "change_pwd_success") {}

private:
    void onCreate() override {
        child<Button>("confirm_btn").onTap([this] { close(); });
    }
};

/// Says that the phone number is bound to no account, and whom to ask.
class GetLoginInfoFailView : public PopupView {
public:
    explicit GetLoginInfoFailView(GetLoginInfoFailParams params)
        : PopupView({.size = TIP_SIZE, .title = _LANG(TIP_TITLE_KEY)}, "unbind_tip"), qq_(std::move(params.qq)) {}

private:
    void onCreate() override {
        child<Text>("tip2_txt").setText("QQ:" + qq_);
        child("tip2_txt").setVisible(!qq_.empty());
        child<Button>("confirm_btn").onTap([this] { close(); });
    }

    const std::string qq_;
};

/// Says that the password is wrong, and offers to type another.
class LoginFailView : public PopupView {
public:
    LoginFailView() : PopupView({.size = TIP_SIZE, .title = _LANG(TIP_TITLE_KEY)}, "login_fail") {}

private:
    void onCreate() override {
        child<Button>("confirm_btn").onTap([this] { close(); });
        child<Button>("cancel_btn").onTap([this] {
            viewManager->showView(CHANGE_COUNT_VIEW);
            close();
        });
    }
};

/// Asks before logging in with the account that was typed in the switch window.
class LoginSucView : public PopupView {
public:
    explicit LoginSucView(LoginSucParams params)
        : PopupView({.size = TIP_SIZE, .title = _LANG(TIP_TITLE_KEY)}, "change_account_tip"),
          typed_(std::move(params)) {}

private:
    void onCreate() override {
        child<Button>("cancel_btn").onTap([this] { close(); });
        child<Button>("confirm_btn").onTap([this] {
            close();
            controller<LoginCtrl>()->authLogin(typed_.accountStr, typed_.pwdStr);
        });
    }

    const LoginSucParams typed_;
};

/// Says that the device has no network. Its button acts as soon as it is touched.
class NotNetView : public PopupView {
public:
    NotNetView()
        : PopupView({.size = {300, 186}, .title = _LANG("NOT_NET_TIPS"), .showClose = false}, "not_network_view") {}

private:
    void onCreate() override {
        child<Button>("confirm_btn").onTouch([this](const TouchEvent&) {
            modelOf<LoginCtrl>().sendCloseNetView();
            close();
        });
    }
};

const ViewRegistration<GetLoginInfoSucView> resetDone{GET_LOGIN_INFO_SUC_VIEW};
const ViewRegistration<GetLoginInfoFailView, GetLoginInfoFailParams> notBound{GET_LOGIN_INFO_FAIL_VIEW};
const ViewRegistration<LoginFailView> wrongPassword{LOGIN_INFO_FAIL_VIEW};
const ViewRegistration<LoginSucView, LoginSucParams> confirmSwitch{LOGIN_INFO_SUC_TIP_VIEW};
const ViewRegistration<NotNetView> noNetwork{NOT_NET_VIEW};

}  // namespace
}  // namespace reef
