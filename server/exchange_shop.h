#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "server/feature.h"
#include "server/kept_map.h"

namespace reef::server {

/// The exchange shop: goods for treasure cards at their marked price, with no draw to wait for. An order needs a
/// delivery address.
class ExchangeShop : public Feature {
public:
    struct Order {
        int itemId = 0;
        std::int64_t time = 0;

        static void forEachField(auto& self, auto&& visit) {
            visit("itemId", self.itemId);
            visit("time", self.time);
        }
    };

    explicit ExchangeShop(LocalServer& server);

    /// A role's exchanges, oldest first.
    std::vector<Order> ordersOf(RoleId role) const {
        const auto found = orders_.find(role);
        return found != orders_.end() ? found->second : std::vector<Order>{};
    }

private:
    Reply<> exchange(Role& role, std::int32_t itemId);

    ApiReply items(const HttpRequest& request);
    ApiReply orders(const HttpRequest& request);

    KeptMap<RoleId, std::vector<Order>> orders_;
};

}  // namespace reef::server
