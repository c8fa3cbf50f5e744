#include "app/controllers/login_ctrl.h"
#include "app/global.h"
#include "app/utils/lang.h"
#include "app/views/common_view/checked_input.h"
#include "app/views/common_view/popup_view.h"
#include "app/views/view_manager.h"
#include "app/views/view_registry.h"
#include "engine/base/format.h"
#include "engine/time/random.h"
#include "engine/ui/button.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/image_view.h"

namespace reef {
namespace {

/// Three capitals and four digits, which just fill the name box.
std::string randomName() {
    std::string name(3, ' ');
    for (char& letter : name) letter = static_cast<char>(rng().between('A', 'Z'));
    return name + std::to_string(rng().between(1000, 9999));
}

/// Where a player without a role picks an avatar and a nickname. Only the server's acceptance closes it.
class CreateRoleView : public PopupView {
public:
    CreateRoleView()
        : PopupView({.size = {450, 300}, .title = _LANG("LOGIN_CREATE_ROLE_TITLE"), .showClose = false},
                    "create_role_view") {}

private:
    void onCreate() override {
        nickname_.watch(child<EditBox>("nameBox"));
        handleRandomName();
        child<Button>("btnLeft").onTap([this] { handleChangeAvatar(-1); });
        child<Button>("btnRight").onTap([this] { handleChangeAvatar(+1); });
        child<Button>("btnRandom").onTap([this] { handleRandomName(); });
        child<Button>("btnCreate").onTap([this] { handleConfirm(); });
    }

    void handleChangeAvatar(int step) {
        avatar_ = (avatar_ - 1 + step + Global::AVATAR_NUM) % Global::AVATAR_NUM + 1;
        child<ImageView>("imgAvatar").setImage(formatText("avatars/avatar_%d.png", avatar_));
    }

    void handleRandomName() { nickname_.accept(randomName()); }

    void handleConfirm() {
        if (nickname_.accepted().empty()) return viewManager->showTip(_LANG("NICKNAME_IS_NULL"));
        controller<LoginCtrl>()->createRole(nickname_.accepted(), avatar_);
    }

    CheckedInput nickname_;
    int avatar_ = 1;
};

const ViewRegistration<CreateRoleView> registration{CREATE_ROLE_VIEW};

}  // namespace
}  // namespace reef
