/*
 * Sells goods from a fixed list: `exchange` takes the price out of the role's wallet and notes an
 * order, and two web handlers show the goods and a role's orders. An order holds just the item id
 * and the time, so its title and price are looked up in the list again whenever it is shown.
 */
#include "server/exchange_shop.h"

#include <algorithm>

#include "app/protocol/fund.h"
#include "server/delivery_addresses.h"
#include "server/fund_prizes.h"
#include "server/fund_service.h"
#include "server/wallet.h"

namespace reef::server {
namespace {

const FeatureRegistration<ExchangeShop> registration;

struct Goods {
    int itemId;
    Words title;
    std::int64_t price;
    const char* picture;
};

// Saved orders refer to these ids. A new price here shows on past orders too, and an id taken out
// drops its orders from the list that `orders` gives.
constexpr Goods GOODS[] = {{101, fund::CREDIT_50, 60, "prize_07"},  {102, fund::CREDIT_100, 115, "prize_03"},
                           {103, fund::Q_COINS, 100, "prize_05"},   {104, fund::CARD_300, 330, "prize_04"},
                           {105, fund::GOLD_BAR, 3800, "prize_02"}, {106, fund::PHONE, 2999, "prize_01"},
                           {107, fund::CARD_500, 540, "prize_06"}};

const Goods* goodsOf(int itemId) {
    const auto* found = std::ranges::find(GOODS, itemId, &Goods::itemId);
    return found != std::end(GOODS) ? found : nullptr;
}

}  // namespace

ExchangeShop::ExchangeShop(LocalServer& server) : Feature(server) {
    keep("exchangeOrders", orders_);
    on(M_Fund.exchange, &ExchangeShop::exchange);
    onWeb("getExchangeItemInfos", &ExchangeShop::items);
    onWeb("getExchangeRecords", &ExchangeShop::orders);
}

// The checks come before the payment, so an unknown item or an unusable address costs nothing, and
// the order is added only once the wallet has accepted the charge.
Reply<> ExchangeShop::exchange(Role& role, std::int32_t itemId) {
    const Goods* goods = goodsOf(itemId);
    if (goods == nullptr) return FundError::itemClose;
    if (const auto problem = feature<DeliveryAddresses>().problemOf(role.id)) return *problem;
    if (!feature<Wallet>().addTreasure(role, -goods->price)) return FundError::serverError;
    orders_[role.id].push_back({itemId, now()});
    return {};
}

ApiReply ExchangeShop::items(const HttpRequest&) {
    Json list = Json::array();
    for (const Goods& goods : GOODS) {
        Json item = feature<FundService>().pictureOf(goods.picture);
        item.set("itemId", goods.itemId);
        item.set("title", say(goods.title));
        item.set("price", goods.price);
        list.push(std::move(item));
    }
    return list;
}

ApiReply ExchangeShop::orders(const HttpRequest& request) {
    Json list = Json::array();
    const auto& orders = orders_[static_cast<RoleId>(request.number("roleId"))];
    // Orders are appended as they are made, so walking backwards gives the newest first.
    for (auto order = orders.rbegin(); order != orders.rend(); ++order) {
        const Goods* goods = goodsOf(order->itemId);
        if (goods == nullptr) continue;
        list.push(Json::object({{"title", say(goods->title)},
                                {"price", std::to_string(goods->price)},
                                {"cTime", fund::dateTimeText(clock(), order->time)},
                                {"status", say(fund::NOT_SHIPPED)}}));
    }
    return list;
}

}  // namespace reef::server
