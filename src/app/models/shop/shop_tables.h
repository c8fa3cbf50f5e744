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

/// A gold pack, or the month card.
struct ShopGoldRow : ShopRow {
    static constexpr std::string_view TABLE = "shop_gold";
    /// The `item_type` of the rows that the App Store sells.
    static constexpr int APP_STORE_ITEM = 2;
    static ShopGoldRow fromJson(const Json& row);

    bool isMonthCard() const { return goodId == "card"; }

    /// The bonus of the first purchase.
    std::vector<AwardItem> firstBuy;
    std::string goodId;
    int item_type = 1;
    int item_type_idr = 1;
};

struct ShopGiftRow : ShopRow {
    static constexpr std::string_view TABLE = "shop_gift";
    static ShopGiftRow fromJson(const Json& row) { return {ShopRow::fromJson(row)}; }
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

/// A weekly pack. Each opens once the one before it in the chain has been bought.
struct ShopVipRow : ShopRow {
    static constexpr std::string_view TABLE = "shop_vip";
    static ShopVipRow fromJson(const Json& row);

    std::string desc3;
    std::string desc4;
    std::string original_price;
    /// The foreign Google Play build's prices, in US dollars.
    std::string original_price_dollar;
    int btn_txt_dollar = 0;
    /// The button's caption while the pack can be bought, and while it waits for the one before.
    std::string btn_txt;
    std::string btn_txt_2;
    /// The place in the chain, from 1.
    int gift_id = 0;
};

/// The small first-charge gift.
struct LuckyGiftRow : ShopRow {
    static constexpr std::string_view TABLE = "luckyGift_bag";
    static LuckyGiftRow fromJson(const Json& row);

    int gift_id = 0;
    int need_gift = 0;
};

/// The shop's row of a gun, found by the gun of its goods; null for a gun that the shop does not know.
const ShopGunRow* findShopGun(int gunId);

/// The row of an item that a payment can be for, whichever table sells it; null for an item that none sells.
const ShopRow* findShopItem(int itemId);

/// The price in the build's currency, in either language: rupiah in the Indonesian build, dollars in the Google Play
/// build (yuan for a row that has no dollar price), yuan elsewhere. The amount is written as `countOf` writes it.
std::string regionalPriceLabel(const ShopRow& row);
/// The sort key of the build.
int regionalRank(const ShopRow& row);

}  // namespace reef
