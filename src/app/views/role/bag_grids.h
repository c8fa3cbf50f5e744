#pragma once

#include <vector>

#include "app/models/shop/shop_model.h"
#include "app/views/view_base.h"

namespace reef {

class Widget;

/// Twelve slots, filled by item id with the items of one tab of the shop. A tap on one opens its details.
class BagGrid : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "role_bag_view";

    explicit BagGrid(ShopConst::Tab tab) : ViewBase(LAYOUT_NAME), tab_(tab) {}

protected:
    void onCreate() override;
    void updateStates() const;

private:
    /// An item that finds no slot is left out.
    void addItem(const ShopRow& item);

    ShopConst::Tab tab_;
    std::vector<Widget*> slots_;
    std::size_t filled_ = 0;
};

/// The gift packs.
class RoleGiftView : public BagGrid {
public:
    RoleGiftView() : BagGrid(ShopConst::Tab::GIFT) {}
};

/// The guns, as they stood when the grid was made.
class RoleBagView : public BagGrid {
public:
    RoleBagView() : BagGrid(ShopConst::Tab::GUN) {}
};

/// The guns, following every equip and purchase.
class RoleGunView : public RoleBagView {
protected:
    void onCreate() override;
};

}  // namespace reef
