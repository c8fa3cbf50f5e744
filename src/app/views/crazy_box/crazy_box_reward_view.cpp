/*
 * Fills the numbered item panels of a layout with the rows of the crazy box's configuration, in
 * their order, and hides the panels left over. It reads the model once, on creation, and sends no
 * request.
 */
#include "app/controllers/crazy_box_ctrl.h"
#include "app/models/catalogues.h"
#include "app/utils/lang.h"
#include "app/views/view_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"

namespace reef {
namespace {

/// Every prize of the crazy box's current cycle, whatever has been opened.
class CrazyBoxRewardView : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "crazy_box_reward_view";

    CrazyBoxRewardView() : ViewBase(LAYOUT_NAME) {}

private:
    void onCreate() override {
        updateLayoutSize();
        enableMask(true);
        child<Text>("txtTitle").setText(_LANG("CRAZY_AWARD_LIST"));
        child<Text>("txtTip").setText(_LANG("CRAZY_TIP"));
        child<Button>("btnClose").onTap([this] { close(); });
        int place = 0;
        for (const CrazyRow* row : modelOf<CrazyBoxCtrl>().getConf()) {
            Node* item = getUIChild("pnlItem_" + std::to_string(++place));
            // More rows than panels is no error: the rows beyond the last panel are not shown.
            if (item == nullptr) break;
            item->child<ImageView>("imgIcon").setImage(iconFile(row->icon));
            item->child<Text>("txtName").setText(row->content);
        }
        // With 10 rows, place ends at 10 and hiding starts at panel 11. The loop ends at the first
        // number without a panel, so the layout must number its panels without gaps.
        for (int rest = place + 1; Node* item = getUIChild("pnlItem_" + std::to_string(rest)); ++rest) {
            item->setVisible(false);
        }
    }
};

const ViewRegistration<CrazyBoxRewardView> registration{CRAZY_BOX_REWARD};

}  // namespace
}  // namespace reef
