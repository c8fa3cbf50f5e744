#include "app/views/login/platform_view.h"
#include "app/views/view_config.h"
#include "app/views/view_registry.h"
#include "engine/base/strings.h"
#include "engine/ui/button.h"

namespace reef {
namespace {

/// The own platform's password reset, in two windows: the phone and its code, then the new password.
class SdkSearchPwdView : public PlatformView {
public:
    static constexpr std::string_view LAYOUT_NAME = "sdk_search_pwd_view";

    SdkSearchPwdView() : PlatformView(LAYOUT_NAME) {}

private:
    struct Step {
        std::string_view panel;
        std::string_view buttons[2];
    };
    static constexpr Step PROVE_PHONE{"pnlContent", {"btnNext", "btnClose"}};
    static constexpr Step SET_PASSWORD{"pnlNewPwd", {"btnCancel", "btnReset"}};

    void onCreate() override {
        child<Button>("btnGetCode").onTap([this] { handleTouchGetCode(); });
        child<Button>("btnNext").onTap([this] { handleTouchNext(); });
        child<Button>("btnClose").onTap([this] { returnToLogin(); });
        child<Button>("btnCancel").onTap([this] { changeStep(SET_PASSWORD, PROVE_PHONE); });
        child<Button>("btnReset").onTap([this] { handleTouchReset(); });
        putAway(SET_PASSWORD);
    }

    void handleTouchGetCode() {
        const std::string phone = textIn("pnlPhone");
        if (allFilled({{phone, "LOGIN_PHONE_IS_NULL"}})) ctrl().specialPwdCheckAccount(phone);
    }

    void handleTouchNext() {
        const std::string phone = textIn("pnlPhone");
        const std::string code = textIn("pnlCode");
        if (!allFilled({{phone, "LOGIN_PHONE_IS_NULL"}, {code, "LOGIN_CODE_IS_NULL"}})) return;
        ctrl().specialPwdCheckActiveNum(phone, code,
                                        guard([this](const Json&) { changeStep(PROVE_PHONE, SET_PASSWORD); }));
    }

    void handleTouchReset() {
        const std::string password(trim(textIn("pnlPwd")));
        if (!allFilled({{password, "LOGIN_PWD_IS_NULL"}})) return;
        ctrl().specialPwdResetPassword(textIn("pnlPhone"), password, guard([this](const Json&) { returnToLogin(); }));
    }

    void changeStep(const Step& from, const Step& to) {
        putAway(from);
        setTouchable(to, false);
        child(to.panel).setVisible(true);
        popIn(child(to.panel), [this, &to] { setTouchable(to, true); });
    }

    void putAway(const Step& step) {
        setTouchable(step, false);
        child(step.panel).setScale(0);
        // Hidden as well, so that none of its boxes keeps the keyboard.
        child(step.panel).setVisible(false);
    }

    void setTouchable(const Step& step, bool touchable) {
        for (const std::string_view name : step.buttons) child<Button>(name).setTouchEnabled(touchable);
    }

    std::string textIn(std::string_view panel) { return boxIn(child(panel)).getText(); }
};

const ViewRegistration<SdkSearchPwdView> registration{SDK_SEARCH_PWD_VIEW};

}  // namespace
}  // namespace reef
