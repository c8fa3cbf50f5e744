#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/models/model_base.h"
#include "app/models/shop/shop_tables.h"
#include "msg/role.h"
#include "msg/shop.h"

namespace reef {

namespace ShopConst {
/// The last two are no tabs of the shop's window, but the tables of single offers: the weekly packs and the small
/// first-charge gift.
enum class Tab { GOLD = 1, GIFT, GUN, WEEKGIFT, LUCKY_GIFT };
enum class State { BUY = 1, BOUGHT, EQUIPPED, UNEQUIP };
}  // namespace ShopConst

/// The opening arguments of the pay choosers.
struct OrderInfo {
    ShopConst::Tab type = ShopConst::Tab::GOLD;
    int id = 0;
};

/// The opening arguments of SHOP_VIEW.
struct ShopParams {
    ShopConst::Tab tab = ShopConst::Tab::GOLD;
};

struct ShopTabEntry {
    ShopConst::Tab index;
    std::string name;
    /// By item id. The rows are of the type that belongs to the tab.
    std::map<int, const ShopRow*> config;
    /// The tab shows only while that activity is open.
    std::optional<int> activityId;
    /// "hot" gives the tab a hot sign.
    std::string state;
};

/// The shop's catalogue, what the player has bought of it, and what a successful charge brings.
class ShopModel : public ModelBase {
public:
    using Packs = std::vector<msg::shop::PackStatus>;

    static constexpr Event<> EVENT_GET_SHOP_INFO{"EVENT_GET_SHOP_INFO"};
    static constexpr Event<> EVENT_GET_MONTH_CARD_DAY{"EVENT_GET_MONTH_CARD_DAY"};
    static constexpr Event<> EVENT_GET_GIF_INFO{"EVENT_GET_GIF_INFO"};
    static constexpr Event<> EVENT_UPDATE_SHOP_ITEM_STATE{"EVENT_UPDATE_SHOP_ITEM_STATE"};
    static constexpr Event<> EVENT_CHECK_BUY_GOODS_STATUS{"EVENT_CHECK_BUY_GOODS_STATUS"};

    /// In review mode the catalogue has only the App Store's gold packs.
    ShopModel();

    const std::vector<ShopTabEntry>& getShopInfo() const { return info_; }
    /// Null when the catalogue has no such tab or item.
    const ShopRow* findItem(ShopConst::Tab tab, int id) const;

    void setShopInfo(msg::shop::PackState state);
    const Packs& getGoldShopInfo() const { return packs_.gold; }
    const Packs& getGiftShopInfo() const { return packs_.gift; }
    const Packs& getBagShopInfo() const { return packs_.bag; }
    void setMonthCardDays(int days);
    std::optional<int> getMonthCardDays() const { return monthCardDays_; }
    /// The weekly packs bought, as the shop learns them when it opens.
    void setGifInfoList(msg::shop::GiftInfo info);
    const std::vector<msg::shop::BoughtGift>& getGifInfoList() const { return giftInfo_.giftInfoList; }

    /// Marks the item bought, makes its guns the player's and shows what it holds.
    void chargeSuccess(const msg::role::ChargeSuccess& charge);
    void equipGun(int gunId);
    void sendUpdateGift() { dispatchEvent(EVENT_CHECK_BUY_GOODS_STATUS); }

private:
    void awardGold(const ShopGoldRow& row, bool isFirst);
    void awardGift(const ShopRow& row);
    /// The gun is owned for good: it is no longer timed.
    void keepGun(int gunId);
    void ownGun(int gunId);

    std::vector<ShopTabEntry> info_;
    msg::shop::PackState packs_;
    std::optional<int> monthCardDays_;
    msg::shop::GiftInfo giftInfo_;
    Lifetime lifetime_;
};

}  // namespace reef
