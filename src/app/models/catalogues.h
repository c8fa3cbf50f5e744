#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/models/award_item.h"

namespace reef {

/// The rows of `material`.
namespace GoodsId {
inline constexpr int GOLD = 1;
inline constexpr int TREASURE = 2;
inline constexpr int BAG = 3;
}  // namespace GoodsId

/// How a thing is shown. The icons are base names for `iconFile`.
struct GoodsLook {
    std::string name;
    std::string icon;
    std::string iconBig;
};

/// Goods that the game itself holds: gold, treasure cards, lucky bags.
struct MaterialRow : GoodsLook {
    static constexpr std::string_view TABLE = "material";
    static MaterialRow fromJson(const Json& row);

    int id = 0;
    /// The balance of the player record that these goods go to.
    std::string attrName;
    std::string desc;
};

/// Money outside the game that is given as a prize.
struct CurrencyRow : GoodsLook {
    static constexpr std::string_view TABLE = "currency";
    static CurrencyRow fromJson(const Json& row);

    int id = 0;
    std::string attrName;
    std::string desc;
    int amount = 0;
};

/// A real-world prize.
struct PrizeRow : GoodsLook {
    static constexpr std::string_view TABLE = "prize";
    static PrizeRow fromJson(const Json& row);

    int id = 0;
    /// Its value in gold, and in treasure cards.
    std::int64_t worth = 0;
    int card = 0;
    int prizeId = 0;
};

/// The image file of an icon's base name.
std::string iconFile(std::string_view icon);

/// The caption that a table writes as an amount and a text key: ["50", "LUCKY_BAG_CONFIG_HUAFEI"]. In English a whole
/// amount has its thousands set apart; in Chinese one that is a whole number of ten thousands is written in them.
std::string captionOf(const Json& amountAndKey);

/// A count as the language writes it beside a name: "1,280,000" in English, "1280000" in Chinese. The sign stays
/// outside the groups: "-1,280,000".
std::string countOf(std::int64_t amount);

/// Such as "5,000 Gold" and "5000金币": English sets the thousands apart, as `captionOf` does, and Chinese writes a
/// whole number of ten thousands in them, "6万金币", as `captionOf` and the text tables do.
std::string amountOf(std::int64_t amount, std::string_view goodsName);

/// The opening arguments of the screens about one gun.
struct GunParams {
    int gunId = 0;
};

/// The look of a reward's goods, currency or gun, whichever it names first. Nothing when that has no row.
std::optional<GoodsLook> catalogueLook(const AwardItem& award);

}  // namespace reef
