#include "server/shop_service.h"

#include <algorithm>

#include "app/error_code.h"
#include "server/role_service.h"
#include "server/wallet.h"

namespace reef::server {
namespace {

constexpr std::int64_t DAY = 24L * 3600;
constexpr int MONTH_CARD_DAYS = 30;

const FeatureRegistration<ShopService> registration;

}  // namespace

ShopService::ShopService(LocalServer& server) : Feature(server) {
    keep("purchases", bought_);
    keep("monthCards", monthCardEnds_);
    on(M_Shop.getGiftShopInfo, &ShopService::packState);
    on(M_Shop.getMonthCardDays, &ShopService::monthCardDays);
    on(M_Shop.getGiftInfoList, [this](Role& role, int) { return msg::shop::GiftInfo{packState(role).gift}; });
    on(M_Role.shopTest,
       [this](Role& role, int id) { return charge(role, id) ? SystemError::success : ChargeError::shopIndexError; });
}

const Json* ShopService::itemOf(int itemId) {
    for (const std::string& name : itemTables_) {
        if (const Json* item = table(name).find(itemId)) return item;
    }
    return nullptr;
}

bool ShopService::charge(Role& role, int itemId) {
    if (const Json* item = itemOf(itemId)) {
        const bool isFirst = bought_[role.id].insert(itemId).second;
        const Json& goods = (*item)["goods"];
        feature<Wallet>().grant(role, goods.isArray() ? goods : Json::array({goods}));
        if (isFirst) feature<Wallet>().grant(role, (*item)["firstBuy"]);
        if ((*item)["goodId"] == Json("card")) {
            monthCardEnds_[role.id] = std::max(monthCardEnds_[role.id], now()) + MONTH_CARD_DAYS * DAY;
        }
        push(role.id, M_Role.handleChargeNumUpdate,
             feature<RoleService>().profileOf(role.id).chargeNum += (*item)["price"].asInt());
        push(role.id, M_Role.handleChargeSuccess, {.shopIndex = itemId, .isFirst = isFirst});
        return true;
    }
    return false;
}

msg::shop::PackState ShopService::packState(Role& role) {
    const auto statusOf = [&](const char* name) {
        std::vector<msg::shop::PackStatus> packs;
        for (const Json& item : table(name))
            packs.push_back({item["id"].asInt(), bought_[role.id].contains(item["id"].asInt())});
        return packs;
    };
    return {.gold = statusOf("shop_gold"), .gift = statusOf("shop_gift")};
}

int ShopService::monthCardDays(Role& role) {
    return static_cast<int>(std::max<std::int64_t>(0, (monthCardEnds_[role.id] - now() + DAY - 1) / DAY));
}

}  // namespace reef::server
