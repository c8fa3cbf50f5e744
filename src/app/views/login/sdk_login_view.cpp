#include "app/models/login/stored_accounts.h"
#include "app/views/login/platform_params.h"
#include "app/views/login/platform_view.h"
#include "app/views/view_manager.h"
#include "app/views/view_registry.h"
#include "engine/base/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"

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
        child<Button>("btnShow").onTap([this] { handleTouchShow(); });
        child<Button>("btnLogin").onTap([this] { handleTouchLogin(); });
        child<Button>("btnReg").onTap([this] { ctrl().getFastRegister(); });
        child<Button>("btnForget").onTap([this] { handleTouchForget(); });
    }

    void _initAccountList() {
        for (const Credentials& entry : storedAccounts::remembered()) {
            Widget& row = list().addCopy(child<Widget>("pnlAccountItem"));
            row.child<Text>("txtAccount").setText(entry.account);
            row.onTap([this, entry] { handleTouchAccountItem(entry); });
            row.child<Button>("btnDel").onTap([this, &row, account = entry.account] { handleTouchDel(row, account); });
        }
        _refreshAccountList();
    }

    /// Shrinks the drop-down to its rows; it never grows.
    void _refreshAccountList() {
        auto& dropDown = child<Widget>("pnlMoreAccount");
        const Size row = child("pnlAccountItem").size();
        const float height = row.height * static_cast<float>(list().items().size());
        if (height < dropDown.size().height) dropDown.setSize({row.width, height});
        list().setVisible(height > 0);
    }

    void handleTouchShow() {
        Node& dropDown = child("pnlMoreAccount");
        dropDown.setVisible(!dropDown.isVisible());
        Node& arrow = child("btnShow");
        arrow.setScale({arrow.scale().x, -arrow.scale().y});
    }

    void handleTouchAccountItem(const Credentials& entry) {
        handleTouchShow();
        fill(entry);
    }

    void handleTouchDel(Node& row, const std::string& account) {
        const auto forget = [this, row = row.ref(), account] {
            if (boxIn(child("pnlAccount")).getText() == account) fill({});
            storedAccounts::forget(account);
            row->removeFromParent();
            _refreshAccountList();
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

    ListView& list() { return child<ListView>("listAccount"); }
};

const ViewRegistration<SdkLoginView> registration{SDK_LOGIN_VIEW};

}  // namespace
}  // namespace reef
