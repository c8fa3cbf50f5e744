/*
 * Shows the packs with the player's balances. At first only the first pack is open; the view then
 * asks for the packs already bought, and the list event opens further ones and lights the arrows
 * between them. A charge asks for the list again and, if it was for a weekly pack, opens the
 * confirmation.
 */
#include <memory>
#include <vector>

#include "app/controllers/role_ctrl.h"
#include "app/controllers/week_gift_ctrl.h"
#include "app/models/catalogues.h"
#include "app/models/login/player_status.h"
#include "app/views/view_manager.h"
#include "app/views/view_registry.h"
#include "app/views/week_gift/week_confirm_params.h"
#include "app/views/week_gift/week_item.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"

namespace reef {
namespace {

// Each pack needs its own numbered panel in the layout and its own row, and the arrows stand
// between them: five packs have four arrows.
constexpr int PACKS = 5;
constexpr const char* ARROW_DARK = "special_package/arrow_dark.png";
constexpr const char* ARROW_LIGHT = "special_package/arrow_light.png";

/// The weekly packs, a chain of five: each opens once the one before it has been bought, and a bought one tells its
/// days left. The balances shown are those of the last list, not of every push.
class WeekGiftView : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "special_package_view";

    WeekGiftView() : ViewBase(LAYOUT_NAME) {}

private:
    void onCreate() override {
        updateLayoutSize();
        enableMask(true);
        setModel(ctrl_->getModel());
        if (playerStatus().isOn(Switch::exchange)) child("top_card_panel").setVisible(false);
        addModelEvent(WeekGiftModel::EVENT_GET_GIF_INFO, &WeekGiftView::showList);
        addModelEvent(WeekGiftModel::EVENT_UPDATE_GIFT_ITEM_STATE, &WeekGiftView::onCharged);
        ctrl_->getGiftInfoList();
        showBalances();
        child<Button>("top_back_btn").onTap([this] { close(); });
        Node& list = child("item_list_panel");
        items_.reserve(PACKS);  // the buttons hold on to their items
        for (int index = 1; index <= PACKS; ++index) {
            items_.emplace_back(list.child("item1_panel_" + std::to_string(index)), index);
            items_.back().setOpen(index == 1);
        }
        // `this->` is needed because the loop variable hides the method of the same name.
        for (int arrow = 1; arrow < PACKS; ++arrow) this->arrow(arrow).setImage(ARROW_DARK);
    }

    void showList() {
        showBalances();
        const auto& bought = ctrl_->getModel().getGifInfoList();
        // `back()` needs an element. With an empty list the items and arrows stay as they are,
        // which after `onCreate` means that only the first pack is open.
        if (bought.empty()) return;
        // The last entry counts as the furthest pack bought, so the list has to be in order of
        // gift id. With ids 1 to 5 and a last id of 2, packs 1 to 3 are open and arrows 1 and 2
        // are light.
        const int last = bought.back().giftId;
        for (WeekItem& item : items_) {
            item.setOpen(item.row().gift_id <= last + 1);
            for (const auto& pack : bought) {
                if (pack.giftId == item.row().gift_id) item.showDays(pack.days);
            }
        }
        for (int arrow = 1; arrow < PACKS && arrow <= last; ++arrow) this->arrow(arrow).setImage(ARROW_LIGHT);
    }

    // Any charge refreshes the list, but the confirmation opens only for a weekly pack, since its
    // constructor fails on another index.
    void onCharged(const msg::role::ChargeSuccess& charge) {
        ctrl_->getGiftInfoList();
        if (WeekGiftModel::getItemInfoById(charge.shopIndex) != nullptr)
            viewManager->showView(WEEK_GIFT_CONFIRM_VIEW, WeekConfirmParams{charge});
    }

    void showBalances() {
        const RoleModel& role = modelOf<RoleCtrl>();
        child<Text>("top_gold_num").setText(countOf(role.getGold()));
        child<Text>("top_card_num").setText(countOf(role.getTreasure()));
    }

    ImageView& arrow(int index) {
        return child("point_panel").child<ImageView>("point" + std::to_string(index) + "_img");
    }

    const std::shared_ptr<WeekGiftCtrl> ctrl_ = controller<WeekGiftCtrl>();
    std::vector<WeekItem> items_;
};

const ViewRegistration<WeekGiftView> registration{WEEKGIFT_VIEW};

}  // namespace
}  // namespace reef
