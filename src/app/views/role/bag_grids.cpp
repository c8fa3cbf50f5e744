/*
 * Lays out the slots of the bag and fills them from one tab of the shop model. Each filled slot
 * carries its item's id as its tag, and updateState() later reads the tag back to redraw the
 * ownership badge. RoleGunView adds a listener that repeats this redraw on each change of the
 * shop's item states.
 */
#include "app/views/role/bag_grids.h"

#include "app/controllers/shop_ctrl.h"
#include "app/models/catalogues.h"
#include "app/views/role/bag_item.h"
#include "app/views/view_manager.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"

namespace reef {
namespace {

constexpr int ROWS = 4;

void updateState(Widget& slot) {
    showOwnership(slot.child<ImageView>("tips"), "Text_9", ownershipOf(slot.tag()));
}

}  // namespace

void BagGrid::onCreate() {
    controller<ShopCtrl>()->getShopInfo();
    const auto& model = child<Widget>("bagItem");
    for (int row = 0; row < ROWS; ++row) {
        for (const auto& slot : child<Widget>("bagList").addCopy(model).children()) {
            slots_.push_back(&dynamic_cast<Widget&>(*slot));
        }
    }
    for (const ShopTabEntry& entry : modelOf<ShopCtrl>().getShopInfo()) {
        if (entry.index != tab_) continue;
        for (const auto& [id, item] : entry.config) addItem(*item);
    }
}

void BagGrid::addItem(const ShopRow& item) {
    if (filled_ == slots_.size()) return;
    Widget& slot = *slots_[filled_++];
    slot.setTag(item.id);
    slot.child<Text>("itemName").setText(item.name);
    slot.child<ImageView>("itemIcon").setImage(iconFile(item.icon));
    slot.child("item").setVisible(true);
    // The row is captured by value, because the tap comes long after the reference passed in here
    // may have ended.
    slot.onTap([item] { viewManager->showView(ROLE_GUN_TIPS, RoleGunTipsParams{item}); });
    updateState(slot);
}

void BagGrid::updateStates() const {
    // Slots from filled_ on were given no item id, so they are left out.
    for (std::size_t index = 0; index < filled_; ++index) updateState(*slots_[index]);
}

void RoleGunView::onCreate() {
    RoleBagView::onCreate();
    listen(modelOf<ShopCtrl>(), ShopModel::EVENT_UPDATE_SHOP_ITEM_STATE, [this] { updateStates(); });
}

}  // namespace reef
