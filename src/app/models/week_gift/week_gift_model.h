#pragma once

#include <vector>

#include "app/models/model_base.h"
#include "app/models/shop/shop_tables.h"
#include "msg/role.h"
#include "msg/shop.h"

namespace reef {

/// The weekly packs that the player has bought, as the server listed them last, and the charges announced since.
class WeekGiftModel : public ModelBase {
public:
    using GiftInfo = msg::shop::GiftInfo;
    using BoughtGift = msg::shop::BoughtGift;

    static constexpr Event<> EVENT_GET_GIF_INFO{"EVENT_GET_GIF_INFO"};
    static constexpr Event<msg::role::ChargeSuccess> EVENT_UPDATE_GIFT_ITEM_STATE{"EVENT_UPDATE_GIFT_ITEM_STATE"};

    void setGifInfoList(GiftInfo info);
    /// In the server's order, which need not be that of the chain.
    const std::vector<BoughtGift>& getGifInfoList() const { return info_.giftInfoList; }
    /// The pack at that place of the chain; null when there is none.
    static const ShopVipRow* getItemInfo(int giftId);
    /// Null for a shop index that is no weekly pack.
    static const ShopVipRow* getItemInfoById(int shopIndex);

    void chargeSuccess(const msg::role::ChargeSuccess& charge) { dispatchEvent(EVENT_UPDATE_GIFT_ITEM_STATE, charge); }

private:
    GiftInfo info_;
};

}  // namespace reef
