#include "app/utils/lang.h"
#include "app/views/common_view/popup_view.h"
#include "app/views/login/platform_params.h"
#include "app/views/login/platform_view.h"
#include "app/views/view_config.h"
#include "app/views/view_registry.h"
#include "engine/base/strings.h"
#include "engine/ui/button.h"

namespace reef {
namespace {

/// Has a channel user register an account of the own platform. The controller closes it once the two are bound.
class LoginBindAccount : public PopupView {
public:
    explicit LoginBindAccount(BindAccountParams params)
        : PopupView({.size = {450, 270}, .title = _LANG("LOGIN_BIND_TITLE"), .showClose = false}, "login_bind_account"),
          params_(std::move(params)) {}

private:
    void onCreate() override {
        boxIn("imgInputBg1").setText(params_.phoneNum);
        child<Button>("btnBind").onTap([this] { handleTouchBind(); });
    }

    void handleTouchBind() {
        const std::string account = toLower(trim(boxIn("imgInputBg1").getText()));
        const std::string password(trim(boxIn("imgInputBg2").getText()));
        if (allFilled({{account, "LOGIN_ACCOUNT_IS_NULL"}, {password, "LOGIN_PWD_IS_NULL"}})) {
            controller<LoginCtrl>()->specialRegister(account, password, params_.openId, params_.sdkParams);
        }
    }

    EditBox& boxIn(std::string_view background) { return child(background).child<EditBox>("box"); }

    BindAccountParams params_;
};

const ViewRegistration<LoginBindAccount, BindAccountParams> registration{LOGIN_BIND_ACCOUNT};

}  // namespace
}  // namespace reef
