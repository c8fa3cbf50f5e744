#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/protocol/shop.h"
#include "server/feature.h"
#include "server/kept_map.h"

namespace reef::server {

/// What each role has bought. No money changes hands here: `charge` stands for a payment that has come through.
class ShopService : public Feature {
public:
    explicit ShopService(LocalServer& server);

    /// Grants an item of any table that is sold and tells the client. False for an unknown item.
    bool charge(Role& role, int itemId);
    /// Whether an order for the item can be paid.
    bool sells(int itemId) { return itemOf(itemId) != nullptr; }
    /// The item's row, of whichever table sells it; null for an item that none sells.
    const Json* itemOf(int itemId);
    /// Whether the role may buy the item now: a weekly pack is sold once for each week that it runs.
    bool canBuy(RoleId role, int itemId);
    /// Whether the role has ever been granted the item.
    bool hasBought(RoleId role, int itemId) const {
        const auto bought = bought_.find(role);
        return bought != bought_.end() && bought->second.contains(itemId);
    }

    /// Whether "shopTest" grants an item without payment, as the server's options say; refused otherwise.
    bool allowsTestPurchases;

private:
    msg::shop::PackState packState(Role& role);
    /// The weekly packs that are running, in the order of the chain.
    msg::shop::GiftInfo weeklyPacks(Role& role);
    int monthCardDays(Role& role);

    /// Item ids are unique across these tables. The special packs share the weekly packs' ids and no screen sells
    /// them, so they are not for sale.
    std::vector<std::string> itemTables_{"shop_gold", "shop_gift", "shop_gun", "shop_vip", "luckyGift_bag"};
    KeptMap<RoleId, std::set<int>> bought_;
    /// Unix seconds.
    KeptMap<RoleId, std::int64_t> monthCardEnds_;
    /// Unix seconds, by the pack's place in the chain.
    KeptMap<RoleId, std::map<int, std::int64_t>> weeklyEnds_;
};

}  // namespace reef::server
