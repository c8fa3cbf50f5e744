#pragma once

#include <string>
#include <string_view>

#include "utils/json.h"

namespace reef {

/// A fee point of the platform-101 pay window, or a product of the App Store. The table is a plain list, read in
/// order: `id` numbers the rows within their group and repeats.
struct PayConfigRow {
    static constexpr std::string_view TABLE = "pay_config";
    static PayConfigRow fromJson(const Json& row);

    int id = 0;
    int itemId = 0;
    /// In yuan; nothing reads it.
    int money = 0;
    /// A fee point number, or the App Store's product id.
    std::string appfeeid;
    bool isAppstore = false;
};

/// The product under which Google Play sells an item, once the package name and a full stop lead it. Keyed by item.
struct PayPointRow {
    static constexpr std::string_view TABLE = "pay_point_config";
    static PayPointRow fromJson(const Json& row) { return {row["itemId"].asInt(), row["googlePayPoint"].asString()}; }

    int itemId = 0;
    std::string googlePayPoint;
};

/// The first row of `pay_config` that is no App Store row and sells the item, or null.
const PayConfigRow* getPayInfoByRank(int itemId);
/// The App Store product of an item (of the last row, should several match), or "".
std::string appStoreProductOf(int itemId);

}  // namespace reef
