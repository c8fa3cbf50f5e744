#include "app/views/login/platform_view.h"

#include "app/controllers/sdk_facade.h"
#include "app/global.h"
#include "app/utils/lang.h"
#include "app/views/common_view/checked_input.h"
#include "app/views/login/login_params.h"
#include "app/views/view_manager.h"
#include "engine/actions/actions.h"
#include "engine/ui/button.h"

namespace reef {
namespace {

constexpr float POP_IN_SECONDS = 0.5f;
/// The first native build whose SDK can be told which service to log in with. Earlier ones ask on a screen of theirs.
constexpr int FIRST_VERSION_WITH_LOGIN_CHOICE = 7;

}  // namespace

bool allFilled(std::initializer_list<RequiredField> fields) {
    for (const RequiredField& field : fields) {
        if (!field.text.empty()) continue;
        viewManager->showTip(_LANG(field.toastKey), LOGIN_TIP_POSITION);
        return false;
    }
    return true;
}

void PlatformView::construct() {
    ViewBase::construct();
    enableMask(true);
    child("pnlContent").setScale(0);
    trimBoxesBelow(*this);
}

void PlatformView::onEnter() {
    popIn(child("pnlContent"));
}

void PlatformView::popIn(Node& panel, std::function<void()> then) {
    panel.setScale(0);
    panel.runAction(act::sequence({act::scaleTo(POP_IN_SECONDS, 1, ease::backOut()), act::call(std::move(then))}));
}

void PlatformView::trimBoxesBelow(Node& node) {
    if (auto* box = dynamic_cast<EditBox*>(&node)) trimWhenEdited(*box);
    for (const Ref<Node>& below : node.children()) trimBoxesBelow(*below);
}

void PlatformView::initOtherLogin() {
    const auto& type = ctrl().getModel().getLoginType();
    if (global().USE_SDK) child("pnlOtherLogin").setVisible(type && type->isQQWeixinLogin);
    child<Button>("btnQQ").onTap([this] { logInWith("QQ"); });
    child<Button>("btnWX").onTap([this] { logInWith("WX"); });
}

void PlatformView::logInWith(std::string_view service) {
    if (Global::VERSION_CODE >= FIRST_VERSION_WITH_LOGIN_CHOICE) return sdk()->login(service);
    close();
    sdk()->login();
}

void PlatformView::returnToLogin() {
    viewManager->showView(SDK_LOGIN_VIEW);
    close();
}

}  // namespace reef
