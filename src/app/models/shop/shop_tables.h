#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/models/award_item.h"

namespace reef {

/// The columns that all tables of the shop share.
struct ShopRow {
    static ShopRow fromJson(const Json& row);

    int id = 0;
    std::string name;
    /// What one purchase grants.
    std::vector<AwardItem> goods;
    std::string desc1;
    std::string desc2;
    /// In yuan, rupiah and US dollars.
    int price = 0;
    int price_idr = 0;
    std::optional<int> price_dollar;
    std::string icon;
    int rank = 0;
    int rank_idr = 0;
};

/// A gun, keyed by gun id. Every screen that shows a gun takes its name and icon from here; not every gun has a row.
struct ShopGunRow : ShopRow {
    static constexpr std::string_view TABLE = "shop_gun";
    static ShopGunRow fromJson(const Json& row);

    /// Where a gun that is not for sale is won.
    struct Source {
        /// A view key.
        std::string name;
        /// The icon of the battle that must be visible for the shop to lead there.
        std::string checkType;
    };

    bool isNew = false;
    std::optional<Source> get;
};

}  // namespace reef
