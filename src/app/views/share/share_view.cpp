/*
 * Builds a pop-up with two share targets and a tip below them, all placed by the constants at the
 * top. Each target is an icon over a button, and a tap on either asks the activity controller for
 * the share data of that type.
 */
#include "app/controllers/activity_ctrl.h"
#include "app/utils/lang.h"
#include "app/views/common_view/html_label.h"
#include "app/views/common_view/popup_view.h"
#include "app/views/view_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"

namespace reef {
namespace {

constexpr Size CONTENT_SIZE{500, 300};
constexpr Size BUTTON_SIZE{180, 50};
// The two buttons stand symmetrically: 135 from the left edge, and 500 - 365 = 135 from the right.
constexpr Vec2 FRIEND_BUTTON{135, 130};
constexpr Vec2 MOMENTS_BUTTON{365, 130};
constexpr Vec2 ICON_OFFSET{0, 90};
constexpr Vec2 TIP_POSITION{250, 52};
constexpr float CAPTION_WIDTH = 110;
constexpr float TIP_WIDTH = 380;

// The position is in the parent's own coordinates, so the same helper serves the panel and a
// button.
void addLabel(Node& parent, std::string_view key, float width, Vec2 position) {
    const HTMLLabelParams params{.text = _LANG(key), .fontSize = 20, .textWidth = width, .align = HAlign::center};
    parent.add<HTMLLabel>(params).setPosition(position);
}

/// Offers to share the game with one friend or with all of them. It stays open after a choice.
class ShareView : public PopupView {
public:
    ShareView() : PopupView({.size = CONTENT_SIZE, .title = _LANG("SHARE_TITLE"), .isBlankClose = true}) {}

private:
    void createContent() override {
        addTarget(ShareType::FRIEND, "share/icon_wechat.png", "SHARE_TO_WECHAT", FRIEND_BUTTON);
        addTarget(ShareType::MOMENTS, "share/icon_friend.png", "SHARE_TO_FRIEND", MOMENTS_BUTTON);
        addLabel(getContentPanel(), "SHARE_TIP", TIP_WIDTH, TIP_POSITION);
    }

    // The position is the button's; the icon goes ICON_OFFSET above it, so the friend icon lands
    // at (135, 220).
    void addTarget(ShareType type, std::string_view image, std::string_view captionKey, Vec2 position) {
        // One handler for icon and button keeps the two in step. It captures the type alone and so
        // does not depend on the view.
        const auto share = [type] { controller<ActivityCtrl>()->getShareInfo(type); };
        auto& icon = getContentPanel().add<ImageView>(image);
        icon.setPosition(position + ICON_OFFSET);
        icon.onTap(share);

        auto& button = getContentPanel().add<Button>("common/btn_1_normal.png", "common/btn_2_normal.png");
        button.setSize(BUTTON_SIZE);
        button.setPosition(position);
        button.onTap(share);
        // The caption is a child of the button, hence the button's centre, (90, 25), and not a
        // point on the panel.
        addLabel(button, captionKey, CAPTION_WIDTH, BUTTON_SIZE.center());
    }
};

const ViewRegistration<ShareView> registration{SHARE_VIEW};

}  // namespace
}  // namespace reef
