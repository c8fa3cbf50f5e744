/*
 * Turns rows of the pay table into structs and finds them by item, apart for rows inside and
 * outside the App Store.
 */
#include "app/models/pay/pay_tables.h"

#include <algorithm>

#include "app/utils/table.h"

namespace reef {

PayConfigRow PayConfigRow::fromJson(const Json& row) {
    return {.id = row["id"].asInt(),
            .itemId = row["itemId"].asInt(),
            .money = row["money"].asInt(),
            .appfeeid = row["appfeeid"].asString(),
            .isAppstore = row["isAppstore"].asBool()};
}

const PayConfigRow* getPayInfoByRank(int itemId) {
    const auto& rows = _CONFIG<PayConfigRow>().rows();
    // The search goes by `itemId` because `id` repeats between groups, and table order decides
    // between several matches.
    const auto row =
        std::ranges::find_if(rows, [itemId](const auto& r) { return !r.isAppstore && r.itemId == itemId; });
    return row != rows.end() ? &*row : nullptr;
}

std::string appStoreProductOf(int itemId) {
    std::string product;
    for (const PayConfigRow& row : _CONFIG<PayConfigRow>()) {
        if (row.isAppstore && row.itemId == itemId) product = row.appfeeid;
    }
    return product;
}

}  // namespace reef
