#include "server/payment_service.h"

#include <algorithm>

#include "app/models/login/login_const.h"
#include "engine/base/log.h"
#include "engine/system/crypto.h"
#include "server/shop_service.h"

namespace reef::server {
namespace {

namespace ApiError = LoginConst::ErrorCode;

/// Where the player pays or declines an order: the page that the browser roads open, and where the local payment
/// desk sends its answer.
constexpr const char* CHECKOUT_PATH = "/pay/checkout";
constexpr const char* WAP_ENTRANCE_PATH = "/sp/theThirdPayWapEntrance.e";
constexpr const char* QQ_WALLET_PATH = "/Mirapay/api/qqPay.do";
constexpr const char* RECEIPT_PATH = "/pay/kmplios/payCallback.php";

const FeatureRegistration<PaymentService> registration;

/// The path that the account API's base address is followed by, without its leading "/".
std::string checkoutPathOf(const std::string& orderId) {
    return fmt::format("{}?cpOrderId={}", CHECKOUT_PATH + 1, orderId);
}

/// What an HTML page may show of a peer's text.
std::string escapeHtml(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '&': escaped += "&amp;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

/// The gateway's page, for a player's browser. Its order takes the order's id, the item and the role.
constexpr Words NO_ORDER{"没有这个订单。", "There is no such order."};
constexpr Words CLOSED{"这个订单已结束。", "This order is closed."};
constexpr Words ORDER{"<h2>订单 {0}</h2><p>角色 {2} 的商品 {1}</p>", "<h2>Order {0}</h2><p>Item {1} for role {2}</p>"};
constexpr Words PAY{"支付", "Pay"};
constexpr Words CANCEL{"取消", "Cancel"};

HttpResponse page(int status, std::string_view body) {
    return {.status = status,
            .body = fmt::format("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Reefshot pay</title></head>"
                                "<body style=\"font-family:sans-serif;text-align:center;margin-top:3em\">{}</body>"
                                "</html>",
                                body),
            .headers = {{"Content-Type", "text/html; charset=utf-8"}}};
}

}  // namespace

std::string PaymentService::appStoreProductOf(int itemId) const {
    for (const Json& row : table("pay_config")) {
        if (row["isAppstore"].asBool() && row["itemId"].asInt() == itemId) return row["appfeeid"].asString();
    }
    return {};
}

PaymentService::PaymentService(LocalServer& server) : Feature(server) {
    // Each order is saved as its own record, so that a commit writes the orders that changed and looks at no other.
    keep("paymentOrders", orders_);
    // Orders were once saved as one list; they move over with the first commit, and the list stays empty.
    keep("orders", earlierOrders_);
    keep("orderSerial", serial_);
    for (Order& order : earlierOrders_) orders_.insert_or_assign(order.id, std::move(order));
    earlierOrders_.clear();
    std::vector<const Order*> unpaid;
    for (const auto& [id, order] : orders_.plain()) {
        if (!isPaid(order)) unpaid.push_back(&order);
    }
    std::ranges::stable_sort(unpaid, {}, &Order::created);
    for (const Order* order : unpaid) noteUnpaid(*order);
    every(60, [this] { closeExpired(); });
    onWeb("wxPrepay", [this](const HttpRequest& request) {
        return openFor(request, "wxPrepay", [this](const Order& order) {
            const std::string nonce = md5(std::to_string(random().next())).substr(0, 16);
            return Json::object({{"noncestr", nonce},
                                 {"paySign", md5(order.id + nonce)},
                                 {"prepayid", order.id},
                                 {"timestamp", order.created}});
        });
    });
    // The shop's own order, on iOS, or the Alipay road's page elsewhere.
    onWeb("aliPrepay", [this](const HttpRequest& request) {
        return openFor(request, "aliPrepay", [isIos = request.text("os") == "ios"](const Order& order) {
            if (isIos) return Json::object({{"cpOrderId", order.id}, {"timestamp", order.created}});
            return Json(checkoutPathOf(order.id));
        });
    });
    onWeb("jtPrepay", [this](const HttpRequest& request) {
        return openFor(request, "jtPrepay", [](const Order& order) { return Json(checkoutPathOf(order.id)); });
    });
    onWeb("addOrderInfoLog", [this](const HttpRequest& request) {
        return openFor(request, "addOrderInfoLog", [](const Order& order) {
            return Json::object({{"cpOrderId", order.id}, {"itemId", order.itemId}, {"timestamp", order.created}});
        });
    });
    for (const char* carrier : {"upointXlPrepay", "upointPrepay"}) {
        onWeb(carrier, [this, carrier](const HttpRequest& request) -> ApiReply {
            const std::string phone = request.text("phoneNumber");
            if (phone.empty()) return ApiReply::error(ApiError::EC_PARAM_INVILD);
            return openFor(request, carrier, [phone](const Order& order) {
                logInfo("server: SMS to {}: answer Y to pay order {}", phone, order.id);
                return Json();
            });
        });
    }
    onWeb("getOrderStatus", [this](const HttpRequest& request) -> ApiReply {
        const Order* order = find(request.text("cpOrderId"));
        if (order == nullptr) return ApiReply::error(ApiError::EC_PARAM_INVILD);
        return Json::object({{"status", order->status}});
    });
    serveGateways();
}

std::string PaymentService::open(RoleId roleId, int itemId, const std::string& method) {
    if (roles().find(roleId) == nullptr || !feature<ShopService>().canBuy(roleId, itemId)) return {};
    if (!hasRoomFor(roleId)) return {};
    // The id of an order that has closed is not given again, since whoever still holds it would be told of another's
    // order; its random part keeps anyone from naming another's order.
    std::string id;
    do {
        id = fmt::format("{}{:06}", ++serial_.next, random().between(0, 999999));
    } while (find(id) != nullptr);
    noteUnpaid(orders_[id] = {.id = id, .roleId = roleId, .itemId = itemId, .method = method, .created = now()});
    latest_ = id;
    return id;
}

void PaymentService::noteUnpaid(const Order& order) {
    unpaidOf_[order.roleId].push_back(order.id);
    unpaidByAge_.emplace_back(order.created, order.id);
}

bool PaymentService::hasRoomFor(RoleId roleId) {
    const auto found = unpaidOf_.find(roleId);
    if (found == unpaidOf_.end()) return true;
    std::deque<std::string>& ids = found->second;
    std::erase_if(ids, [this](const std::string& id) {
        const Order* order = find(id);
        return order == nullptr || isPaid(*order);
    });
    const std::size_t unpaid = ids.size();
    if (unpaid == 0) unpaidOf_.erase(found);
    return unpaid < unpaidOrdersPerRole;
}

void PaymentService::closeExpired() {
    while (!unpaidByAge_.empty() && unpaidByAge_.front().first + ORDER_LIFETIME <= now()) {
        const std::string id = std::move(unpaidByAge_.front().second);
        unpaidByAge_.pop_front();
        const Order* order = find(id);
        if (order == nullptr || !hasExpired(*order)) continue;
        const RoleId roleId = order->roleId;
        orders_.erase(id);
        if (const auto ids = unpaidOf_.find(roleId); ids != unpaidOf_.end()) {
            std::erase(ids->second, id);
            if (ids->second.empty()) unpaidOf_.erase(ids);
        }
    }
}

bool PaymentService::settle(const std::string& orderId) {
    Order* order = findOrder(orderId);
    // An order past its time has closed, though it has not been taken away yet.
    if (order == nullptr || order->status != UNPAID || hasExpired(*order)) return false;
    // Of two orders for this week's pack, the one paid second takes no money and grants nothing.
    if (!feature<ShopService>().canBuy(order->roleId, order->itemId)) {
        order->status = FAILED;
        return false;
    }
    // Paid before the charge, whose pushes leave once the turn has committed both. A charge that the role's balance
    // cannot hold is declined before it changes anything, rather than paid with nothing granted.
    order->status = PAID;
    if (feature<ShopService>().charge(roles().at(order->roleId), order->itemId)) return true;
    findOrder(orderId)->status = FAILED;
    return false;
}

bool PaymentService::refuse(const std::string& orderId) {
    Order* order = findOrder(orderId);
    if (order == nullptr || order->status != UNPAID) return false;
    order->status = FAILED;
    return true;
}

void PaymentService::setStatus(const std::string& orderId, int status) {
    if (Order* order = findOrder(orderId)) order->status = status;
}

const PaymentService::Order* PaymentService::find(const std::string& orderId) const {
    const auto order = orders_.find(orderId);
    return order != orders_.end() ? &order->second : nullptr;
}

PaymentService::Order* PaymentService::findOrder(const std::string& orderId) {
    const auto order = orders_.find(orderId);
    return order != orders_.end() ? &order->second : nullptr;
}

ApiReply PaymentService::openFor(const HttpRequest& request, const std::string& method,
                                 const std::function<Json(const Order&)>& reply) {
    const Role* role = roles().find(request.number("roleId"));
    if (role == nullptr || (request.fields.contains("accounts") && request.text("accounts") != role->account)) {
        return ApiReply::error(ApiError::EC_PARAM_INVILD);
    }
    const std::string id = open(role->id, static_cast<int>(request.number("itemId")), method);
    if (id.empty()) return ApiReply::error(ApiError::EC_PARAM_INVILD);
    return reply(*find(id));
}

void PaymentService::serveGateways() {
    route(CHECKOUT_PATH, [this](const HttpRequest& request) {
        const std::string id = request.text("cpOrderId");
        if (request.verb == "GET" && request.header("accept") == "application/json") return describe(id);
        if (request.verb == "GET") return checkoutPage(id);
        const bool pays = request.text("answer") == "pay";
        const bool answered = pays ? settle(id) : refuse(id);
        const Order* order = find(id);
        // An answer that comes again, as when the first one's reply was lost, is told how the order stands.
        const bool paid = answered ? pays : order != nullptr && (order->status == PAID || order->status == CONFIRMED);
        return page(order != nullptr ? HTTP_OK : HTTP_NOT_FOUND,
                    paid ? "<h2>Paid. You may go back to the game.</h2>" : "<h2>The payment was not made.</h2>");
    });
    route(WAP_ENTRANCE_PATH, [this](const HttpRequest& request) {
        const std::string expected = md5(request.text("partnerId") + request.text("appId") + request.text("currency") +
                                         request.text("money") + request.text("times") + options().wapPayKey);
        if (request.text("sign") != expected) return page(HTTP_BAD_REQUEST, "<h2>The order's sign is wrong.</h2>");
        return checkoutPage(request.text("cpparam"));
    });
    route(QQ_WALLET_PATH, [this](const HttpRequest& request) {
        const Json form = Json::parse(request.body).value_or(Json());
        const auto field = [&form](std::string_view name) { return form[name].asString(); };
        const std::string signed_ = fmt::format(
            "amt={}&appid={}&merid={}&orderid={}&pname={}&retUrl={}&tranTime={}&key={}", field("amt"), field("appid"),
            field("merid"), field("orderid"), field("pname"), field("retUrl"), field("tranTime"), options().qqPayKey);
        std::string expected = md5(signed_);
        std::ranges::transform(expected, expected.begin(), [](unsigned char c) { return std::toupper(c); });
        Json reply = Json::object({{"code", field("md5value") == expected ? 0 : 1}});
        if (field("md5value") == expected && find(field("orderid")) != nullptr) {
            reply.set("pay_url", web().url() + checkoutPathOf(field("orderid")));
        }
        return HttpResponse{.body = reply.dump(), .headers = {{"Content-Type", "application/json"}}};
    });
    route(RECEIPT_PATH, [this](const HttpRequest& request) { return receipt(request).response(); });
}

HttpResponse PaymentService::describe(const std::string& orderId) {
    const Order* order = find(orderId);
    if (order == nullptr) return {.status = HTTP_NOT_FOUND};
    const Json* item = feature<ShopService>().itemOf(order->itemId);
    const Json price = item != nullptr ? (*item)["price"] : Json();
    return {.body = Json::object({{"itemId", order->itemId}, {"price", price}, {"status", order->status}}).dump(),
            .headers = {{"Content-Type", "application/json"}}};
}

HttpResponse PaymentService::checkoutPage(const std::string& orderId) const {
    const Order* order = find(orderId);
    if (order == nullptr) return page(HTTP_NOT_FOUND, "<h2>" + say(NO_ORDER) + "</h2>");
    if (order->status != UNPAID) return page(HTTP_OK, "<h2>" + say(CLOSED) + "</h2>");
    const std::string id = escapeHtml(order->id);
    return page(HTTP_OK,
                fmt::format(fmt::runtime(say(ORDER)), id, order->itemId, order->roleId) +
                    fmt::format("<form method=\"post\" action=\"{}\"><input type=\"hidden\" "
                                "name=\"cpOrderId\" value=\"{}\"><button name=\"answer\" value=\"pay\">{}</button> "
                                "<button name=\"answer\" value=\"cancel\">{}</button></form>",
                                CHECKOUT_PATH, id, say(PAY), say(CANCEL)));
}

ApiReply PaymentService::receipt(const HttpRequest& request) {
    const Order* order = find(request.text("cpOrderId"));
    const Json receipt = Json::parse(request.text("receiptData")).value_or(Json());
    const bool matches = order != nullptr && order->roleId == request.number("roleId") &&
                         order->itemId == request.number("itemId") &&
                         receipt["product"].asString() == appStoreProductOf(order->itemId);
    if (!matches) return ApiReply::error(ApiError::EC_PARAM_INVILD);
    // A receipt that comes again, after its answer was lost, is answered as the first time and grants nothing more.
    if (order->status == UNPAID) settle(order->id);
    return {};
}

}  // namespace reef::server
