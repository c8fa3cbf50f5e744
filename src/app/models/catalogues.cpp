#include "app/models/catalogues.h"

#include <algorithm>
#include <limits>

#include "app/global.h"
#include "app/models/shop/shop_tables.h"
#include "app/utils/lang.h"
#include "app/utils/table.h"

namespace reef {
namespace {

GoodsLook readLook(const Json& row) {
    return {row["namePrefix"].asString() + _LANG(row["name"].asString()), row["icon"].asString(),
            row["iconBig"].asString()};
}

/// English writes thousands apart, as the captions that stand in the text tables do: "4,000 Gold" beside
/// "100,000 Gold". Anything but a run of digits stays as it is.
std::string withThousandsApart(std::string digits) {
    if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) return digits;
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

/// The sign stays outside the groups: "-123,456,789".
std::string signedThousandsApart(std::int64_t amount) {
    const std::string number = std::to_string(amount);
    if (amount >= 0) return withThousandsApart(number);
    return "-" + withThousandsApart(number.substr(1));
}

/// Chinese writes an amount that is a whole number of ten thousands in them, as the text tables write their amounts:
/// "6万" for 60000, so that an offer of "5万金币" pays "6万金币" and not "60000金币". Any other amount is in digits.
std::string chineseAmount(std::int64_t amount) {
    constexpr std::int64_t WAN = 10000;
    if (amount == 0 || amount % WAN != 0) return std::to_string(amount);
    return std::to_string(amount / WAN) + "万";
}

}  // namespace

MaterialRow MaterialRow::fromJson(const Json& row) {
    return {readLook(row), row["id"].asInt(), row["attrName"].asString(), row["desc"].asString()};
}

CurrencyRow CurrencyRow::fromJson(const Json& row) {
    return {readLook(row), row["id"].asInt(), _LANG(row["attrName"].asString()), _LANG(row["desc"].asString()),
            row["amount"].asInt()};
}

PrizeRow PrizeRow::fromJson(const Json& row) {
    return {readLook(row), row["id"].asInt(), row["worth"].asInt64(), row["card"].asInt(), row["prizeId"].asInt()};
}

std::string iconFile(std::string_view icon) {
    return "icon/" + std::string(icon) + ".png";
}

std::string captionOf(const Json& amountAndKey) {
    std::string amount = amountAndKey[std::size_t{0}].asString();
    const std::string text = _LANG(amountAndKey[1].asString());
    const auto isNumber = [](std::string_view digits) {
        return !digits.empty() && std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!global().isEnglish()) {
        // Only an amount before a name of its own, not one that the text goes on in ten thousands ("16" of "万金币").
        if (!isNumber(amount) || amount.size() > std::numeric_limits<std::int64_t>::digits10 || text.starts_with("万"))
            return amount + text;
        return chineseAmount(std::stoll(amount)) + text;
    }
    amount = withThousandsApart(std::move(amount));
    // A text that ends its amount ("0,000 Gold", ten thousand gold) ends both ends of a range: "1-10" of it is
    // 10,000 to 100,000.
    const std::size_t dash = amount.find('-');
    const std::size_t zeros = text.find_first_not_of("0,");
    if (dash == std::string::npos || !isNumber(amount.substr(0, dash)) || !isNumber(amount.substr(dash + 1)))
        return amount + text;
    std::string low = amount.substr(0, dash);
    if (zeros > 0 && zeros != std::string::npos) low += text.substr(0, zeros);
    // "to" rather than a dash, at which a line may end: a range of two long amounts is wider than a prize's tile.
    return low + " to " + amount.substr(dash + 1) + text;
}

std::string countOf(std::int64_t amount) {
    if (!global().isEnglish()) return std::to_string(amount);
    return signedThousandsApart(amount);
}

std::string amountOf(std::int64_t amount, std::string_view goodsName) {
    if (!global().isEnglish()) return chineseAmount(amount) + std::string(goodsName);
    std::string name(goodsName);
    // English names of goods that are counted are written for many: "Cards", which one of makes "1 Card".
    if ((amount == 1 || amount == -1) && name.ends_with('s') && !name.ends_with("ss")) name.pop_back();
    return signedThousandsApart(amount) + " " + name;
}

std::optional<GoodsLook> catalogueLook(const AwardItem& award) {
    if (award.goodsId != 0) {
        if (const auto* row = _CONFIG<MaterialRow>().find(award.goodsId)) return *row;
    } else if (award.currencyId != 0) {
        if (const auto* row = _CONFIG<CurrencyRow>().find(award.currencyId)) return *row;
    } else if (const auto* row = _CONFIG<ShopGunRow>().find(award.gunId)) {
        return GoodsLook{row->name, row->icon, row->icon};
    }
    return std::nullopt;
}

}  // namespace reef
