#include "app/models/login/stored_accounts.h"
#include "app/views/login/account_drop_down.h"
#include "app/views/login/platform_params.h"
#include "app/views/login/platform_view.h"
#include "app/views/view_manager.h"
#include "app/views/view_registry.h"
#include "engine/base/strings.h"
#include "engine/ui/button.h"

namespace reef {
namespace {

/// The own platform's login, with a drop-down of the accounts that this device remembers.
class SdkLoginView : public PlatformView {
public:
    static constexpr std::string_view LAYOUT_NAME = "sdk_login_view";

    SdkLoginView() : PlatformView(LAYOUT_NAME) {}

private:
    void onCreate() override {
        fill(storedAccounts::current());
        _initAccountList();
        initOtherLogin();
        child<Button>("btnLogin").onTap([this] { handleTouchLogin(); });
        child<Button>("btnReg").onTap([this] { ctrl().getFastRegister(); });
        child<Button>("btnForget").onTap([this] { handleTouchForget(); });
    }

    void _initAccountList() {
        accounts_.build(
            *this, [this](const Credentials& entry) { fill(entry); },
            [this](Node& row, const std::string& account) { handleTouchDel(row, account); });
    }

    void handleTouchDel(Node& row, const std::string& account) {
        const auto forget = [this, row = row.ref(), account] {
            if (boxIn(child("pnlAccount")).getText() == account) fill({});
            storedAccounts::forget(account);
            accounts_.remove(*row);
        };
        viewManager->showView(SDK_DEL_VIEW, SdkDelParams{account, guard(forget)});
    }

    void handleTouchLogin() {
        const std::string account = toLower(boxIn(child("pnlAccount")).getText());
        const std::string password = boxIn(child("pnlPwd")).getText();
        if (allFilled({{account, "LOGIN_ACCOUNT_IS_NULL"}, {password, "LOGIN_PWD_IS_NULL"}})) {
            ctrl().specialLogin(account, password);
        }
    }

    void handleTouchForget() {
        close();
        viewManager->showView(SDK_SEARCH_PWD_VIEW);
    }

    void fill(const Credentials& credentials) {
        boxIn(child("pnlAccount")).setText(credentials.account);
        boxIn(child("pnlPwd")).setText(credentials.pwd);
    }

    AccountDropDown accounts_;
};

const ViewRegistration<SdkLoginView> registration{SDK_LOGIN_VIEW};

}  // namespace
}  // namespace reef
