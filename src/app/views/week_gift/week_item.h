#pragma once

#include "app/models/shop/shop_tables.h"

namespace reef {

class Node;

/// One pack of the weekly chain, bound to its panel. An open pack can be bought; a closed one waits for the pack
/// before it and only says so.
class WeekItem {
public:
    WeekItem(Node& panel, int index);

    const ShopVipRow& row() const { return row_; }
    void setOpen(bool open);
    /// Shows the days that a bought pack has left. It stays shown.
    void showDays(int days);

private:
    void buy() const;

    Node& panel_;
    int index_;
    const ShopVipRow& row_;
    bool isOpen_ = false;
};

}  // namespace reef
