#pragma once

#include <optional>

#include "app/models/shop/shop_tables.h"

namespace reef {

class Node;

/// One pack of the weekly chain, bound to its panel. An open pack can be bought once for each of its weeks; a closed
/// one waits for the pack before it and only says so. Both of these look dimmed.
class WeekItem {
public:
    WeekItem(Node& panel, int index);

    const ShopVipRow& row() const { return row_; }
    void setOpen(bool open);
    /// Shows the days that a bought pack has left, and that it is bought. It stays shown.
    void showDays(int days);

private:
    void buy() const;
    void showButton();

    Node& panel_;
    int index_;
    const ShopVipRow& row_;
    bool isOpen_ = false;
    /// The days left of the week that it was bought for, if it was.
    std::optional<int> boughtDays_;
    /// The price in the build's currency.
    std::string priceText_;
};

}  // namespace reef
