/*
 * Fills the screen in two passes. `onCreate` builds the widgets, puts the general tip into the
 * scrolled area and then asks the controller for the service's data; when the model reports that
 * data, `showInfo` writes the numbers and the real words over it. Both passes end in `pinContent`,
 * since the height of the scrolled area depends on the text just set.
 */
#include "app/controllers/role_ctrl.h"
#include "app/controllers/sdk_facade.h"
#include "app/controllers/super_vip_ctrl.h"
#include "app/global.h"
#include "app/utils/lang.h"
#include "app/views/common_view/html_label.h"
#include "app/views/view_manager.h"
#include "app/views/view_registry.h"
#include "engine/system/device.h"
#include "engine/system/url.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace reef {
namespace {

constexpr float TIP_FONT_SIZE = 22, TIP_WIDTH = 660;
/// Of the tip's middle, below the crown.
constexpr float TIP_TOP = 96;
constexpr float CONTENT_FONT_SIZE = 20, CONTENT_WIDTH = 350;

/// The super-VIP service: its phone and QQ numbers and its words, which the shop web API sends, beside the player's
/// game id; it leads to the contact form.
class SuperVipView : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "super_vip_view";

    SuperVipView() : ViewBase(LAYOUT_NAME) {}

private:
    void onCreate() override {
        enableMask(true);
        // Has to come before `addModelEvent`, which fails while the view has no model.
        setModel(ctrl_->getModel());
        addModelEvent(SuperVipModel::EVENT_GET_DATA, [this] { showInfo(); });
        child<Button>("btnClose").onTap([this] { close(); });
        auto& concat = child<Button>("btnConcat");
        concat.setCaption(_LANG("SUPER_VIP_CONCAT_LABEL"));
        concat.onTap([] { viewManager->showView(SUPER_VIP_CONCAT); });
        child<Text>("txtPhoneTitle").setText(_LANG("SUPER_VIP_PHONE_TITLE"));
        child<Text>("txtQQTitle").setText(_LANG("SUPER_VIP_QQ_TITLE"));
        child<Text>("txtGameIdTitle").setText(_LANG("SUPER_VIP_GAME_ID_TITLE"));
        child<Text>("txtGameId").setText(std::to_string(modelOf<RoleCtrl>().getRoleId()));
        auto& call = child<Button>("btnCall");
        call.setCaption(_LANG("SUPER_VIP_CALL_LABEL"));
        // Without the SDK the button is always shown, and the SDK is not asked. With it, the
        // button appears only if the SDK supports the call.
        call.setVisible(!global().USE_SDK || sdk()->isSupportMethod("callTelephone"));
        // The phone's dialler takes a tel: address.
        call.onTap([this] {
            // Read at the tap rather than when the button is built, because the data is only
            // requested at the end of `onCreate`. With no number the tap does nothing.
            const std::string& phone = ctrl_->getModel().getVipInfo().phone;
            if (!phone.empty()) device().openUrl("tel:" + percentEncode(phone));
        });

        auto& panel = child<Widget>("pnlContent");
        auto& tip =
            panel.addChild(create<HTMLLabel>(HTMLLabelParams{.fontSize = TIP_FONT_SIZE, .textWidth = TIP_WIDTH}));
        tip.setString(_LANG("SUPER_VIP_TIP"));
        tip.setAnchor({.5F, .5F});
        // Heights count upwards from the panel's bottom: in a panel 400 high the tip's middle lies
        // at 304.
        tip.setPosition({panel.size().width / 2, panel.size().height - TIP_TOP});
        auto& scroll = child<ScrollView>("scrollContent");
        content_ = &scroll.addChild(
            create<HTMLLabel>(HTMLLabelParams{.fontSize = CONTENT_FONT_SIZE, .textWidth = CONTENT_WIDTH}));
        content_->setString(_LANG("SUPER_VIP_TIP"));
        pinContent();
        // Asked last, so that the listener and `content_` are ready even if the answer comes at
        // once.
        ctrl_->getVipInfo();
    }

    void showInfo() {
        const VipInfo& info = ctrl_->getModel().getVipInfo();
        child<Text>("txtQQ").setText(info.qq);
        child<Text>("txtPhone").setText(info.phone);
        content_->setString(info.content);
        pinContent();
    }

    /// The text hangs from the top of the scrolled area, which grows to hold it.
    void pinContent() {
        auto& scroll = child<ScrollView>("scrollContent");
        const Size view = scroll.size();
        // Taking the larger height keeps short words at the top. In a view 300 high, a text of 120
        // gets an area of 300 and hangs from 300; a text of 500 gets an area of 500 and scrolls.
        const float height = std::max(view.height, content_->size().height);
        scroll.setContentSize({view.width, height});
        content_->setAnchor({0, 1});
        content_->setPosition({0, height});
        scroll.scrollToStart();
    }

    const std::shared_ptr<SuperVipCtrl> ctrl_ = controller<SuperVipCtrl>();
    // Null until `onCreate` has added the label to the scrolled area; `showInfo` and `pinContent`
    // use it without a test.
    HTMLLabel* content_ = nullptr;
};

const ViewRegistration<SuperVipView> registration{SUPER_VIP};

}  // namespace
}  // namespace reef
