#include "app/views/login/platform_params.h"
#include "app/views/login/platform_view.h"
#include "app/views/view_config.h"
#include "app/views/view_registry.h"
#include "engine/base/strings.h"
#include "engine/time/random.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace reef {
namespace {

constexpr Color SELECTED_TAB{255, 144, 0};
constexpr Color OTHER_TAB{127, 127, 127};

/// The own platform's registration: under a name, or under a phone number that an SMS code proves.
class SdkRegView : public PlatformView {
public:
    static constexpr std::string_view LAYOUT_NAME = "sdk_reg_view";

    explicit SdkRegView(SdkRegParams params) : PlatformView(LAYOUT_NAME), params_(std::move(params)) {}

private:
    enum class Tab { user, phone };

    void onCreate() override {
        boxIn(userForm().child("pnlAccount")).setText(params_.defaultAccount);
        boxIn(userForm().child("pnlPwd")).setText(std::to_string(rng().between(100000, 999999)));
        select(Tab::user);
        initOtherLogin();
        child<Widget>("pnlTabUser").onTap([this] { select(Tab::user); });
        child<Widget>("pnlTabPhone").onTap([this] { select(Tab::phone); });
        child<Button>("btnClose").onTap([this] { returnToLogin(); });
        userForm().child<Button>("btnReg").onTap([this] { handleTouchRegUser(); });
        phoneForm().child<Button>("btnGetCode").onTap([this] { handleTouchGetCode(); });
        phoneForm().child<Button>("btnReg").onTap([this] { handleTouchRegPhone(); });
    }

    void select(Tab tab) {
        showTab(child("pnlTabUser"), userForm(), tab == Tab::user);
        showTab(child("pnlTabPhone"), phoneForm(), tab == Tab::phone);
    }

    static void showTab(Node& tab, Node& form, bool selected) {
        tab.child("imgLine").setVisible(selected);
        tab.child<Text>("txtTab").setTextColor(selected ? SELECTED_TAB : OTHER_TAB);
        form.setVisible(selected);
    }

    void handleTouchRegUser() {
        const std::string account = toLower(boxIn(userForm().child("pnlAccount")).getText());
        const std::string password = boxIn(userForm().child("pnlPwd")).getText();
        if (allFilled({{account, "LOGIN_ACCOUNT_IS_NULL"}, {password, "LOGIN_PWD_IS_NULL"}})) {
            ctrl().specialRegisterUser(account, password);
        }
    }

    void handleTouchGetCode() {
        const std::string phone = boxIn(phoneForm().child("pnlPhone")).getText();
        if (allFilled({{phone, "LOGIN_PHONE_IS_NULL"}})) ctrl().specialGetVerifyCode(phone);
    }

    void handleTouchRegPhone() {
        const std::string phone = toLower(boxIn(phoneForm().child("pnlPhone")).getText());
        const std::string password = boxIn(phoneForm().child("pnlPwd")).getText();
        const std::string code = boxIn(phoneForm().child("pnlCode")).getText();
        if (allFilled(
                {{phone, "LOGIN_ACCOUNT_IS_NULL"}, {password, "LOGIN_PWD_IS_NULL"}, {code, "LOGIN_CODE_IS_NULL"}})) {
            ctrl().specialVerifyCode(phone, code, password);
        }
    }

    Node& userForm() { return child("pnlUserReg"); }
    Node& phoneForm() { return child("pnlPhoneReg"); }

    SdkRegParams params_;
};

const ViewRegistration<SdkRegView, SdkRegParams> registration{SDK_REG_VIEW};

}  // namespace
}  // namespace reef
