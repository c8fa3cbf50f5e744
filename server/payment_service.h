#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "server/feature.h"
#include "server/kept_map.h"

namespace reef::server {

/// The orders of every payment road, and the gateways that pay them. Opening an order takes no money: an order is
/// paid only when `settle` runs, which the local payment desk asks for in play, a valid receipt causes, and tests call.
/// A settled order grants its item as a real recharge does, with the gold, recharge-total and timed-gun pushes.
///
/// As a payment server's, an order that is not paid closes a day after it was opened. A paid order is kept. A role
/// keeps only so many unpaid and declined orders: one more is refused, whoever asks for it, rather than closing an
/// earlier one, since the web API's sign says nothing of who asks, and whoever opened that one may be paying it.
class PaymentService : public Feature {
public:
    /// How long an unpaid or declined order is kept.
    static constexpr std::int64_t ORDER_LIFETIME = 24 * 3600;

    /// What "getOrderStatus" answers. The client counts both PAID and CONFIRMED as paid.
    enum Status { UNPAID = 1, PAID = 2, FAILED = 3, CONFIRMED = 4 };

    struct Order {
        static constexpr std::string_view KEY_FIELD = "id";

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

    /// How many unpaid and declined orders a role keeps at most.
    std::size_t unpaidOrdersPerRole = 10;

    /// An unpaid order of a role for an item that the shop sells it now. Empty when there is no such role or item, for
    /// a weekly pack whose week runs, or when the role has as many unpaid orders as it may keep.
    std::string open(RoleId roleId, int itemId, const std::string& method);
    /// Pays an unpaid order and grants its item. False, and nothing changes, for any other order; an order that can no
    /// longer be sold is declined.
    bool settle(const std::string& orderId);
    /// The payment was declined: the order stays unpaid for good.
    bool refuse(const std::string& orderId);
    /// For tests: what "getOrderStatus" is to answer, from 1 to 4.
    void setStatus(const std::string& orderId, int status);

    /// Null when there is no such order, as for one that has closed.
    const Order* find(const std::string& orderId) const;
    /// By their ids.
    const std::map<std::string, Order, std::less<>>& orders() const { return orders_.plain(); }
    /// The order that this server opened last, or null.
    const Order* latest() const { return find(latest_); }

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
    bool isPaid(const Order& order) const { return order.status == PAID || order.status == CONFIRMED; }
    bool hasExpired(const Order& order) const { return !isPaid(order) && order.created + ORDER_LIFETIME <= now(); }
    /// Notes an order that may close, by its role and by its age.
    void noteUnpaid(const Order& order);
    /// Whether the role may keep one more unpaid order. Forgets the orders that were paid or have closed.
    bool hasRoomFor(RoleId roleId);
    void closeExpired();

    KeptMap<std::string, Order> orders_;
    /// What an earlier version kept as a list, taken into `orders_` at the start.
    std::vector<Order> earlierOrders_;
    std::string latest_;
    /// Counts the orders opened, for their ids.
    struct Serial {
        std::int64_t next = 99;
        static void forEachField(auto& self, auto&& visit) { visit("next", self.next); }
    } serial_;
    /// The ids of the orders that may close, oldest first: of each role, and of all by when they were opened. An
    /// id stays until it is looked at, though its order was paid or has gone since.
    std::map<RoleId, std::deque<std::string>> unpaidOf_;
    std::deque<std::pair<std::int64_t, std::string>> unpaidByAge_;
};

}  // namespace reef::server
