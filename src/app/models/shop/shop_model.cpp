/*
 * Builds the shop's tabs from the config tables, keeps the purchase state and carries out what a
 * successful charge brings. `chargeSuccess` finds the table that holds the charged id and hands
 * over to the matching award path. Guns reach the player through `RoleModel`, first as owned, then
 * as the gun in use, while `CatchFishCtrl` is told of the change.
 */
#include "app/models/shop/shop_model.h"

#include <algorithm>

#include "app/controllers/catch_fish_ctrl.h"
#include "app/controllers/role_ctrl.h"
#include "app/controllers/shop_ctrl.h"
#include "app/models/catalogues.h"
#include "app/models/catch_fish/battle_tables.h"
#include "app/my_app.h"
#include "app/utils/lang.h"
#include "app/utils/table.h"
#include "app/views/view_manager.h"

namespace reef {
namespace {

using ShopConst::Tab;

constexpr int HIGHEST_GUN_LEVEL = 5000;

template <class Row>
ShopTabEntry tabOf(Tab index, std::string_view nameKey) {
    ShopTabEntry tab{index, _LANG(nameKey)};
    // The map points at the table's own rows, so they must stay in place for as long as the model
    // lives.
    for (const Row& row : _CONFIG<Row>()) tab.config[row.id] = &row;
    return tab;
}

void markBought(ShopModel::Packs& packs, int id) {
    // A pack once marked stays marked, and an id without an entry changes nothing.
    for (auto& pack : packs) pack.status = pack.status || pack.shopIndex == id;
}

}  // namespace

ShopModel::ShopModel() : info_{tabOf<ShopGoldRow>(Tab::GOLD, "SHOP_TAB_GOLD")} {
    if (app->cdnStatus) {
        info_.push_back(tabOf<ShopGiftRow>(Tab::GIFT, "SHOP_TAB_GIFT"));
        info_.push_back(tabOf<ShopGunRow>(Tab::GUN, "SHOP_TAB_GUN"));
    } else {
        std::erase_if(info_.front().config, [](const auto& item) {
            // The map holds pointers to the base row, which has no `item_type`, so the full row is
            // fetched from its table by id.
            return _CONFIG<ShopGoldRow>().at(item.first).item_type != ShopGoldRow::APP_STORE_ITEM;
        });
    }
}

const ShopRow* ShopModel::findItem(Tab tab, int id) const {
    // These two are never put into `info_`, so they are looked up in their tables directly, in
    // review mode too.
    if (tab == Tab::WEEKGIFT) return _CONFIG<ShopVipRow>().find(id);
    if (tab == Tab::LUCKY_GIFT) return _CONFIG<LuckyGiftRow>().find(id);
    const auto entry = std::ranges::find(info_, tab, &ShopTabEntry::index);
    return entry != info_.end() && entry->config.contains(id) ? entry->config.at(id) : nullptr;
}

void ShopModel::setShopInfo(msg::shop::PackState state) {
    packs_ = std::move(state);
    dispatchEvent(EVENT_GET_SHOP_INFO);
}

void ShopModel::setMonthCardDays(int days) {
    monthCardDays_ = days;
    dispatchEvent(EVENT_GET_MONTH_CARD_DAY);
}

void ShopModel::setGifInfoList(msg::shop::GiftInfo info) {
    giftInfo_ = std::move(info);
    dispatchEvent(EVENT_GET_GIF_INFO);
}

void ShopModel::chargeSuccess(const msg::role::ChargeSuccess& charge) {
    const int id = charge.shopIndex;
    // The order matters if an id stands in several tables: gold comes before gift, gun and small
    // gift. The lookups use the catalogue, so an item left out of it in review mode is not
    // matched.
    if (findItem(Tab::GOLD, id) != nullptr) {
        awardGold(_CONFIG<ShopGoldRow>().at(id), charge.isFirst);
    } else if (const ShopRow* gift = findItem(Tab::GIFT, id)) {
        awardGift(*gift);
    } else if (findItem(Tab::GUN, id) != nullptr) {
        // For this tab the shop item's id serves as the gun's id as well.
        ownGun(id);
        viewManager->showAwards({.gunId = id});
    } else if (const ShopRow* offer = findItem(Tab::LUCKY_GIFT, id)) {
        // The small first-charge gift shows no award here, but the server has made its gun the player's for good.
        for (const AwardItem& item : offer->goods) {
            if (item.gunId != 0) keepGun(item.gunId);
        }
    }
    // Sent even when no table matched, so the shop's items refresh after any charge.
    dispatchEvent(EVENT_UPDATE_SHOP_ITEM_STATE);
}

void ShopModel::equipGun(int gunId) {
    const RoleModel& role = modelOf<RoleCtrl>();
    // The level sent is capped: a role at 6000 sends 5000, while its own record keeps 6000.
    const GunInfo gun{role.getRoleId(), gunId, std::min(role.getGunLevel(), HIGHEST_GUN_LEVEL)};
    // The role's gun changes in the callback, not at once, so a caller must not count on `getGun`
    // giving the new gun on return.
    controller<CatchFishCtrl>()->updateGun(gun, lifetime_.guard([this, gunId] {
        viewManager->showTip(_LANG("SHOP_EQUIP_SUCCESS"));
        modelOf<RoleCtrl>().setGun(gunId);
        dispatchEvent(EVENT_UPDATE_SHOP_ITEM_STATE);
    }));
}

void ShopModel::awardGold(const ShopGoldRow& row, bool isFirst) {
    markBought(packs_.gold, row.id);
    // Buying a month card changes the days left, so they are fetched again.
    if (row.isMonthCard()) controller<ShopCtrl>()->getMonthCardDays();

    // A copy, because the first-purchase extras are appended and the table's row must stay as it
    // is.
    std::vector<AwardItem> bought = row.goods;
    if (isFirst) bought.insert(bought.end(), row.firstBuy.begin(), row.firstBuy.end());
    std::vector<AwardItem> shown;
    std::int64_t gold = 0;
    for (const AwardItem& item : bought) {
        if (item.goodsId != 0) {
            // Amounts are gathered into one line: 1000 bought and 500 extra show as 1500. An item
            // without an amount adds 0.
            gold += item.amount.value_or(0);
        } else if (const auto gun = catalogueLook(item)) {
            shown.push_back({.icon = gun->icon, .name = gun->name});
        }
    }
    // The gold line comes last, after any guns.
    shown.push_back({.goodsId = GoodsId::GOLD, .name = amountOf(gold, _CONFIG<MaterialRow>().at(GoodsId::GOLD).name)});
    viewManager->showAwards({.awards = shown});
}

void ShopModel::awardGift(const ShopRow& row) {
    markBought(packs_.gift, row.id);
    std::string contents;
    for (const AwardItem& item : row.goods) {
        // The plus sign goes between items and not before the first, as in "A+B", since the whole
        // gift is shown as one award.
        if (!contents.empty()) contents += "+";
        if (item.goodsId != 0) {
            contents += amountOf(item.amount.value_or(0), _CONFIG<MaterialRow>().at(item.goodsId).name);
        } else {
            contents += _LANG(_CONFIG<GunRow>().at(item.gunId).name);
            ownGun(item.gunId);
        }
    }
    viewManager->showAwards({.awards = {{.icon = row.icon, .name = contents}}});
}

void ShopModel::keepGun(int gunId) {
    RoleModel& role = modelOf<RoleCtrl>();
    // Removal has to come first, because it takes the gun out of the owned list as well as the
    // timed one. For a timed gun 5, both lists lose it and `addGun` then puts it back among the
    // owned.
    role.removeEndGun(gunId);
    role.addGun(gunId);
}

void ShopModel::ownGun(int gunId) {
    keepGun(gunId);
    // Set at once, so that the role already has the new gun while `equipGun` waits for its
    // callback, which sets it again.
    modelOf<RoleCtrl>().setGun(gunId);
    equipGun(gunId);
}

}  // namespace reef
