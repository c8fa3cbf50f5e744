#include "app/controllers/login_ctrl.h"
#include "app/models/role/avatar.h"
#include "app/utils/lang.h"
#include "app/utils/random_name.h"
#include "app/views/common_view/checked_input.h"
#include "app/views/common_view/popup_view.h"
#include "app/views/login/login_params.h"
#include "app/views/view_manager.h"
#include "app/views/view_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/image_view.h"

namespace reef {
namespace {

/// Where a player without a role picks an avatar and a nickname. Only the server's acceptance closes it.
class CreateRoleView : public PopupView {
public:
    CreateRoleView()
        : PopupView({.size = {450, 300}, .title = _LANG("LOGIN_CREATE_ROLE_TITLE"), .showClose = false},
                    "create_role_view") {}

private:
    void onCreate() override {
        nickname_.watch(child<EditBox>("nameBox"));
        // The box is full with a suggestion, so typing would only mix into it until the player takes it whole.
        nickname_.onAccepted([this](const std::string& name) { nameBox().setSelectedOnFocus(name == suggested_); });
        handleRandomName();
        child<Button>("btnLeft").onTap([this] { handleChangeAvatar(-1); });
        child<Button>("btnRight").onTap([this] { handleChangeAvatar(+1); });
        child<Button>("btnRandom").onTap([this] { handleRandomName(); });
        child<Button>("btnCreate").onTap([this] { handleConfirm(); });
    }

    void handleChangeAvatar(int step) {
        avatar_ = avatarBeside(avatar_, step);
        child<ImageView>("imgAvatar").setImage(avatarImage(avatar_));
    }

    void handleRandomName() {
        suggested_ = randomName();
        nickname_.accept(suggested_);
        nameBox().setSelectedOnFocus(true);
    }

    EditBox& nameBox() { return child<EditBox>("nameBox"); }

    void handleConfirm() {
        if (nickname_.accepted().empty()) return viewManager->showTip(_LANG("NICKNAME_IS_NULL"), LOGIN_TIP_POSITION);
        controller<LoginCtrl>()->createRole(nickname_.accepted(), avatar_);
    }

    CheckedInput nickname_;
    std::string suggested_;
    int avatar_ = 1;
};

const ViewRegistration<CreateRoleView> registration{CREATE_ROLE_VIEW};

}  // namespace
}  // namespace reef
