#include "server/shop_service.h"

#include <algorithm>

#include "app/error_code.h"
#include "server/mail_service.h"
#include "server/recharge_service.h"
#include "server/role_service.h"
#include "server/wallet.h"

namespace reef::server {
namespace {

constexpr std::int64_t DAY = 24L * 3600;
constexpr int MONTH_CARD_DAYS = 30;
constexpr int WEEKLY_PACK_DAYS = 7;
constexpr int SMALL_FIRST_CHARGE_PACK = 501;
constexpr int FIRST_CHARGE_GUN = 3;  // shown by its picture "gun_05"

constexpr Words FIRST_CHARGE_TITLE{"首充豪礼", "First recharge gift"};
constexpr Words FIRST_CHARGE{"感谢首次充值，送上首充豪礼！",
                             "Thank you for your first recharge! Here is the gift that it brings."};

/// What the first-recharge offer promises for a role's first payment of any amount, on top of what it buys. It comes by
/// mail, so that the award shown for the purchase stays that of the item bought.
MailService::Mail firstChargeGift(std::string title, std::string content) {
    return {.title = std::move(title),
            .content = std::move(content),
            .attach = {{.goodsId = 1, .amount = 30000},
                       {.goodsId = 2, .amount = 1},
                       {.gunId = FIRST_CHARGE_GUN, .time = static_cast<std::int32_t>(DAY)}}};
}

int daysUntil(std::int64_t end, std::int64_t now) {
    return static_cast<int>(std::max<std::int64_t>(0, (end - now + DAY - 1) / DAY));
}

const FeatureRegistration<ShopService> registration;

}  // namespace

ShopService::ShopService(LocalServer& server) : Feature(server), allowsTestPurchases(options().testPurchases) {
    keep("purchases", bought_);
    keep("monthCards", monthCardEnds_);
    keep("weeklyPacks", weeklyEnds_);
    on(M_Shop.getGiftShopInfo, &ShopService::packState);
    on(M_Shop.getMonthCardDays, &ShopService::monthCardDays);
    on(M_Shop.getGiftInfoList, [this](Role& role, int) { return weeklyPacks(role); });
    // A purchase without payment: for a server that tests the client's road after a charge, never for players.
    on(M_Role.shopTest, [this](Role& role, int id) {
        if (!allowsTestPurchases) return SystemError::illegalOperation;
        return charge(role, id) ? SystemError::success : ChargeError::shopIndexError;
    });
}

const Json* ShopService::itemOf(int itemId) {
    for (const std::string& name : itemTables_) {
        if (const Json* item = table(name).find(itemId)) return item;
    }
    return nullptr;
}

bool ShopService::canBuy(RoleId role, int itemId) {
    if (!sells(itemId)) return false;
    const Json* pack = table("shop_vip").find(itemId);
    const auto ends = weeklyEnds_.find(role);
    if (pack == nullptr || ends == weeklyEnds_.end()) return true;
    const auto end = ends->second.find((*pack)["gift_id"].asInt());
    return end == ends->second.end() || end->second <= now();
}

bool ShopService::charge(Role& role, int itemId) {
    if (const Json* item = itemOf(itemId)) {
        const Json& goods = (*item)["goods"];
        const Json goodsList = goods.isArray() ? goods : Json::array({goods});
        // A balance that cannot hold the goods refuses the charge whole, before anything of it is granted.
        Json everything = goodsList;
        if (!hasBought(role.id, itemId)) {
            for (const Json& award : (*item)["firstBuy"]) everything.push(award);
        }
        if (!feature<Wallet>().canGrant(role, everything)) return false;
        const bool isFirst = bought_[role.id].insert(itemId).second;
        // The client knows the first charge by a charge total above 0, which the small first charge never makes.
        const bool isFirstCharge =
            itemId != SMALL_FIRST_CHARGE_PACK && feature<RoleService>().profileSeen(role.id).chargeNum == 0;
        // The charge's own push tells the client of the guns it buys.
        constexpr auto news = Wallet::GunNews::CALLER_TELLS;
        feature<Wallet>().grant(role, goodsList, news);
        if (isFirst) feature<Wallet>().grant(role, (*item)["firstBuy"], news);
        if ((*item)["goodId"] == Json("card")) {
            monthCardEnds_[role.id] = std::max(monthCardEnds_[role.id], now()) + MONTH_CARD_DAYS * DAY;
        }
        if (const int giftId = (*item)["gift_id"].asInt(); giftId > 0 && table("shop_vip").find(itemId) != nullptr) {
            std::int64_t& end = weeklyEnds_[role.id][giftId];
            end = std::max(end, now()) + WEEKLY_PACK_DAYS * DAY;
        }
        // The small first charge is no first charge, and its 0.99 yuan make no whole yuan of the total.
        if (itemId == SMALL_FIRST_CHARGE_PACK) feature<RechargeService>().stateOf(role.id).smallCharge = true;
        const int yuan = (*item)["price"].asInt();
        feature<RechargeService>().recharged(role.id, yuan);
        push(role.id, M_Role.handleChargeNumUpdate, feature<RoleService>().profileOf(role.id).chargeNum += yuan);
        push(role.id, M_Role.handleChargeSuccess, {.shopIndex = itemId, .isFirst = isFirst});
        if (isFirstCharge)
            feature<MailService>().send(role.id, firstChargeGift(say(FIRST_CHARGE_TITLE), say(FIRST_CHARGE)));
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
    return daysUntil(monthCardEnds_[role.id], now());
}

msg::shop::GiftInfo ShopService::weeklyPacks(Role& role) {
    msg::shop::GiftInfo info;
    for (const auto& [giftId, end] : weeklyEnds_[role.id]) {
        if (end > now()) info.giftInfoList.push_back({giftId, daysUntil(end, now())});
    }
    return info;
}

}  // namespace reef::server
