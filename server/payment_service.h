#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "server/feature.h"

namespace reef::server {

/// The orders of every payment road, and the gateways that pay them. Opening an order takes no money: an order is
/// paid only when `settle` runs, which the local payment desk asks for in play, a valid receipt causes, and tests call.
/// A settled order grants its item as a real recharge does, with the gold, recharge-total and timed-gun pushes.
class PaymentService : public Feature {
public:
    /// What "getOrderStatus" answers. The client counts both PAID and CONFIRMED as paid.
    enum Status { UNPAID = 1, PAID = 2, FAILED = 3, CONFIRMED = 4 };

    struct Order {
        std::string id;
        RoleId roleId = 0;
        int itemId = 0;
        int status = UNPAID;
        /// The web-API method that opened it.
        std::string method;
        /// Unix seconds.
        std::int64_t created = 0;

        static void forEachField(auto& self, auto&& visit) {
            visit("id", self.id);
            visit("roleId", self.roleId);
            visit("itemId", self.itemId);
            visit("status", self.status);
            visit("method", self.method);
            visit("created", self.created);
        }
    };

    explicit PaymentService(LocalServer& server);

    /// An unpaid order of a role for an item that the shop sells it now. Empty when there is no such role or item, or
    /// for a weekly pack whose week runs.
    std::string open(RoleId roleId, int itemId, const std::string& method);
    /// Pays an unpaid order and grants its item. False, and nothing changes, for any other order; an order that can no
    /// longer be sold is declined.
    bool settle(const std::string& orderId);
    /// The payment was declined: the order stays unpaid for good.
    bool refuse(const std::string& orderId);
    /// For tests: what "getOrderStatus" is to answer, from 1 to 4.
    void setStatus(const std::string& orderId, int status);

    /// Null when there is no such order.
    const Order* find(const std::string& orderId) const;
    /// Oldest first.
    const std::vector<Order>& orders() const { return orders_; }
    /// The order opened last, or null.
    const Order* latest() const { return orders_.empty() ? nullptr : &orders_.back(); }

private:
    /// Empty for an item that the App Store does not sell.
    std::string appStoreProductOf(int itemId) const;
    Order* findOrder(const std::string& orderId);
    ApiReply openFor(const HttpRequest& request, const std::string& method,
                     const std::function<Json(const Order&)>& reply);
    void serveGateways();
    HttpResponse checkoutPage(const std::string& orderId) const;
    /// For the payment desk's sheet: the order's item, its price in yuan and its status.
    HttpResponse describe(const std::string& orderId);
    HttpResponse desk(const HttpRequest& request);
    ApiReply receipt(const HttpRequest& request);

    std::vector<Order> orders_;
};

}  // namespace reef::server
