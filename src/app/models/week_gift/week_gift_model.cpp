/*
 * Keeps the server's list of bought packs, and finds packs in the `shop_vip` table.
 */
#include "app/models/week_gift/week_gift_model.h"

#include <algorithm>

#include "app/utils/table.h"

namespace reef {

void WeekGiftModel::setGifInfoList(GiftInfo info) {
    info_ = std::move(info);
    dispatchEvent(EVENT_GET_GIF_INFO);
}

const ShopVipRow* WeekGiftModel::getItemInfo(int giftId) {
    const auto& packs = _CONFIG<ShopVipRow>();
    // The table's own `find` goes by shop index, so the chain place needs a linear search.
    const auto pack = std::ranges::find(packs, giftId, &ShopVipRow::gift_id);
    return pack != packs.end() ? &*pack : nullptr;
}

const ShopVipRow* WeekGiftModel::getItemInfoById(int shopIndex) {
    return _CONFIG<ShopVipRow>().find(shopIndex);
}

}  // namespace reef
