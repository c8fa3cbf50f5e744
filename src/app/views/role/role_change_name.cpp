#include "app/controllers/role_ctrl.h"
#include "app/views/common_view/checked_input.h"
#include "app/views/view_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"

namespace reef {
namespace {

/// The nickname form. It closes as it sends: whether the name will do, even an empty one, is for the server to say.
class RoleChangeName : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "change_name";

    RoleChangeName() : ViewBase(LAYOUT_NAME) {}

private:
    void onCreate() override {
        enableMask(true);
        nickname_.watch(child<TextField>("input_box_1"));
        nickname_.accept(modelOf<RoleCtrl>().getNickName());
        child<Button>("close_btn").onTap([this] { close(); });
        child<Button>("btn_confirm").onTap([this] {
            controller<RoleCtrl>()->changeRoleInfo(nickname_.accepted(), modelOf<RoleCtrl>().getAvatar());
            close();
        });
    }

    CheckedInput nickname_;
};

const ViewRegistration<RoleChangeName> registration{ROLE_CHANGE_NAME};

}  // namespace
}  // namespace reef
