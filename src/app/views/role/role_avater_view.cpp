#include <vector>

#include "app/controllers/role_ctrl.h"
#include "app/models/role/avatar.h"
#include "app/views/view_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"

namespace reef {
namespace {

/// The choice of an avatar. Each tap is previewed in the record, so that the screens beneath show it at once. Closing
/// sends the choice, and a refusal brings the earlier avatar back.
class RoleAvaterView : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "change_avater";

    RoleAvaterView() : ViewBase(LAYOUT_NAME) {}

private:
    void onCreate() override {
        enableMask(true);
        while (buttons_.size() < Global::AVATAR_NUM) addRow();
        markSelected();
        child<Button>("close_btn").onTap([this] { sendAndClose(); });
    }

    void addRow() {
        const Widget& row = child<Widget>("content_layout").addCopy(child<Widget>("itemAvater"));
        for (const auto& place : row.children()) {
            const int avatar = static_cast<int>(buttons_.size()) + 1;
            place->setVisible(avatar <= Global::AVATAR_NUM);
            if (!place->isVisible()) continue;
            auto& button = dynamic_cast<Button&>(*place);
            button.child<ImageView>("player_avater").setImage(avatarImage(avatar));
            button.setTag(avatar);
            button.onTap([this, avatar] { preview(avatar); });
            buttons_.push_back(&button);
        }
    }

    void preview(int avatar) {
        if (std::exchange(selected_, avatar) == avatar) return;
        markSelected();
        role_.changeRoleInfo({role_.getNickName(), avatar});
    }

    void markSelected() const {
        for (Button* button : buttons_) button->child("img_light").setVisible(button->tag() == selected_);
    }

    void sendAndClose() {
        // The reply outlives this view, but keeps the controller and its model alive.
        ctrl_->changeRoleInfo(role_.getNickName(), selected_, [&role = role_, earlier = earlier_] {
            role.changeRoleInfo({role.getNickName(), earlier});
        });
        close();
    }

    const std::shared_ptr<RoleCtrl> ctrl_ = controller<RoleCtrl>();
    RoleModel& role_ = ctrl_->getModel();
    const int earlier_ = avatarOrFirst(role_.getAvatar());
    int selected_ = earlier_;
    std::vector<Button*> buttons_;
};

const ViewRegistration<RoleAvaterView> registration{ROLE_AVATER_VIEW};

}  // namespace
}  // namespace reef
