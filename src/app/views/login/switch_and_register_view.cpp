#include <algorithm>

#include "app/controllers/login_ctrl.h"
#include "app/models/login/stored_accounts.h"
#include "app/utils/lang.h"
#include "app/utils/review_mode.h"
#include "app/views/common_view/checked_input.h"
#include "app/views/login/account_drop_down.h"
#include "app/views/login/login_params.h"
#include "app/views/view_manager.h"
#include "app/views/view_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/edit_box.h"

namespace reef {
namespace {

/// Of an account and of a password, in bytes.
constexpr std::size_t MIN_LENGTH = 6;

/// The window with two tabs in which the player logs in with another account, or registers a new one. The switch tab
/// offers the accounts that the device remembers, so that a guest, whose name and password the player never typed,
/// is a tap away.
class SwitchAndRegisterView : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "switch_account";

    SwitchAndRegisterView() : ViewBase(LAYOUT_NAME) {}

private:
    void onCreate() override {
        enableMask(true);
        child<Button>("btnClose").onTap([this] { close(); });
        child<Button>("switch_btn").onTap([this] { selectTab("switch", "register"); });
        child<Button>("register_btn").onTap([this] { selectTab("register", "switch"); });
        initSwitch();
        initRegister();
    }

    void initSwitch() {
        account_.watch(boxIn("account_bg"));
        account_.onAccepted([this](const std::string& account) { fillRememberedPassword(account); });
        password_.watch(boxIn("pwd_bg"), CheckedInput::Words::unchecked);
        accounts_.build(*this, [this](const Credentials& entry) { fill(entry); });
        if (isUnderReview()) boxIn("account_bg").setPlaceHolder(_LANG("LOGIN_INPUT_TIP_2"));
        child("forget_pwd").setVisible(!isUnderReview());
        child<Button>("forget_pwd").onTap([this] { handleForget(); });
        child<Button>("login_btn").onTap([this] { handleLogin(); });
    }

    void initRegister() {
        newAccount_.watch(boxIn("account_bg_rg"));
        newPassword_.watch(boxIn("pwd_bg_rg"), CheckedInput::Words::unchecked);
        repeatedPassword_.watch(boxIn("pwd_again_bg_rg"), CheckedInput::Words::unchecked);
        child<Button>("register_btn_rg").onTap([this] { handleRegister(); });
    }

    /// The name of an account that the device has logged in with brings its password, which a guest never typed. A
    /// password that the player typed stays.
    void fillRememberedPassword(const std::string& account) {
        if (!password_.accepted().empty() && password_.accepted() != filledPassword_) return;
        const std::vector<Credentials> remembered = storedAccounts::remembered();
        const auto found = std::ranges::find(remembered, account, &Credentials::account);
        filledPassword_ = found != remembered.end() ? found->pwd : "";
        password_.accept(filledPassword_);
    }

    /// A remembered account, chosen from the drop-down.
    void fill(const Credentials& entry) {
        account_.accept(entry.account);
        filledPassword_ = entry.pwd;
        password_.accept(entry.pwd);
    }

    EditBox& boxIn(std::string_view background) { return child(background).child<EditBox>("box"); }

    /// A tab's widgets are named after it.
    void selectTab(const std::string& chosen, const std::string& other) {
        if (child(chosen + "_layout").isVisible()) return;
        child(chosen + "_layout").setVisible(true);
        child(other + "_layout").setVisible(false);
        child<Button>(chosen + "_btn").setImages("login/login_title_select.png");
        child<Button>(other + "_btn").setImages("login/login_title_normal.png");
        auto& chosenLabel = child<Text>(chosen + "_txt");
        auto& otherLabel = child<Text>(other + "_txt");
        const TextStyle quietStyle = chosenLabel.style();
        chosenLabel.setStyle(otherLabel.style());
        otherLabel.setStyle(quietStyle);
    }

    void handleLogin() {
        modelOf<LoginCtrl>().changeCount({account_.accepted(), password_.accepted()});
        close();
    }

    void handleForget() {
        close();
        viewManager->showView(GET_LOGIN_INFO_VIEW);
    }

    void handleRegister() {
        if (const char* problem = registrationProblem())
            return viewManager->showTip(_LANG(problem), LOGIN_TIP_POSITION);
        controller<LoginCtrl>()->_register(newAccount_.accepted(), newPassword_.accepted());
    }

    /// A text key, or null.
    const char* registrationProblem() const {
        if (newAccount_.accepted().size() < MIN_LENGTH) return "ACCOUNT_INVALID";
        if (newPassword_.accepted().size() < MIN_LENGTH) return "PASSWORD_INVALID";
        if (repeatedPassword_.accepted().empty()) return "LOGIN_INPUT_TIP_7";
        if (repeatedPassword_.accepted() != newPassword_.accepted()) return "LOGIN_INPUT_TIP_8";
        return nullptr;
    }

    CheckedInput account_;
    CheckedInput password_;
    CheckedInput newAccount_;
    CheckedInput newPassword_;
    CheckedInput repeatedPassword_;
    /// What the switch tab's password box took from a remembered account.
    std::string filledPassword_;
    AccountDropDown accounts_;
};

const ViewRegistration<SwitchAndRegisterView> registration{CHANGE_COUNT_VIEW};

}  // namespace
}  // namespace reef
