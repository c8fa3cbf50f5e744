/*
 * Parses the shop's tables and offers lookups across them, along with the price and rank for the
 * player's region. The special rows are built on `ShopRow::fromJson`, which fills the common
 * fields, and then add their own. Texts are translated during parsing, so the structs hold what
 * the screens show.
 */
#include "app/models/shop/shop_tables.h"

#include <algorithm>

#include "app/global.h"
#include "app/models/catalogues.h"
#include "app/models/login/player_status.h"
#include "app/utils/lang.h"
#include "app/utils/table.h"
#include "utils/json.h"

namespace reef {

ShopRow ShopRow::fromJson(const Json& row) {
    // The table may give a single item instead of a list. It is wrapped into a vector of one, so
    // that readers can loop over `goods` in both cases.
    const Json& goods = row["goods"];
    // `desc1` stays untranslated here, unlike `desc2`; a row type that needs it as text translates
    // it itself. `price_dollar` may be absent, and `regionalPriceLabel` relies on telling that
    // from a price of 0.
    return {.id = row["id"].asInt(),
            .name = _LANG(row["name"].asString()),
            .goods = goods.isArray() ? goods.as<std::vector<AwardItem>>() : std::vector{goods.as<AwardItem>()},
            .desc1 = row["desc1"].asString(),
            .desc2 = _LANG(row["desc2"].asString()),
            .price = row["price"].asInt(),
            .price_idr = row["price_idr"].asInt(),
            .price_dollar = row["price_dollar"].as<std::optional<int>>(),
            .icon = row["icon"].asString(),
            .rank = row["rank"].asInt(),
            .rank_idr = row["rank_idr"].asInt()};
}

ShopGoldRow ShopGoldRow::fromJson(const Json& row) {
    return {ShopRow::fromJson(row), row["firstBuy"].as<std::vector<AwardItem>>(), row["goodId"].asString(),
            row["item_type"].asInt(), row["item_type_idr"].asInt()};
}

ShopGunRow ShopGunRow::fromJson(const Json& row) {
    ShopGunRow gun{ShopRow::fromJson(row), row["isNew"].asBool()};
    // Without a name the entry is ignored and `gun.get` keeps its default.
    if (const Json& get = row["get"]; get.has("name")) gun.get = {get["name"].asString(), get["checkType"].asString()};
    // The switch is read while the row is parsed, so the player's status has to be known by then;
    // a later change does not alter a row already built.
    if (row.has("desc2InSubmit") && playerStatus().isOn(Switch::exchange))
        gun.desc2 = _LANG(row["desc2InSubmit"].asString());
    return gun;
}

ShopVipRow ShopVipRow::fromJson(const Json& row) {
    ShopVipRow pack{ShopRow::fromJson(row)};
    pack.name = _LANG(row["name"].asString());
    // The common parser leaves this text as its raw key, so it is looked up here.
    pack.desc1 = _LANG(row["desc1"].asString());
    pack.desc3 = _LANG(row["desc3"].asString());
    pack.desc4 = _LANG(row["desc4"].asString());
    pack.original_price = _LANG(row["original_price"].asString());
    pack.original_price_dollar = row["original_price_dollar"].asString();
    pack.btn_txt_dollar = row["btn_txt_dollar"].asInt();
    pack.btn_txt = _LANG(row["btn_txt"].asString());
    pack.btn_txt_2 = _LANG(row["btn_txt_2"].asString());
    pack.gift_id = row["gift_id"].asInt();
    return pack;
}

LuckyGiftRow LuckyGiftRow::fromJson(const Json& row) {
    return {ShopRow::fromJson(row), row["gift_id"].asInt(), row["need_gift"].asInt()};
}

const ShopGunRow* findShopGun(int gunId) {
    const auto& guns = _CONFIG<ShopGunRow>().rows();
    // A row is matched by its first item alone, so a gun further down the list is not found. The
    // test for empty goods must come first, since `front()` needs an element.
    const auto row = std::ranges::find_if(
        guns, [gunId](const ShopGunRow& gun) { return !gun.goods.empty() && gun.goods.front().gunId == gunId; });
    return row != guns.end() ? &*row : nullptr;
}

const ShopRow* findShopItem(int itemId) {
    // The tables are tried in a fixed order and the first hit wins. Unlike `ShopModel::findItem`,
    // this needs no tab and also finds items that review mode leaves out of the catalogue.
    if (const ShopRow* row = _CONFIG<ShopGoldRow>().find(itemId)) return row;
    if (const ShopRow* row = _CONFIG<ShopGiftRow>().find(itemId)) return row;
    if (const ShopRow* row = _CONFIG<ShopGunRow>().find(itemId)) return row;
    if (const ShopRow* row = _CONFIG<ShopVipRow>().find(itemId)) return row;
    return _CONFIG<LuckyGiftRow>().find(itemId);
}

std::string regionalPriceLabel(const ShopRow& row) {
    const Global& settings = global();
    // Tested first, so this region's price wins even where `isGoogle` holds too.
    if (settings.isYinni()) return countOf(row.price_idr) + _LANG("MONEY_IDR");
    // Google Play charges in dollars whatever language the player reads.
    if (settings.isGoogle() && row.price_dollar) return countOf(*row.price_dollar) + _LANG("SHOP_BUY_UNIT_DOLLAR");
    // Also reached under Google Play when the row has no dollar price.
    return countOf(row.price) + _LANG("SHOP_BUY_UNIT");
}

int regionalRank(const ShopRow& row) {
    // Google Play has no rank of its own and shares the common one, although its price label may
    // differ.
    return global().isYinni() ? row.rank_idr : row.rank;
}

}  // namespace reef
