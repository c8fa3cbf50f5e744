/*
 * Translates between the game's payment and role structs and the JSON exchanged with the native
 * part. Orders and role reports go out through it, and the record that opens a payment view comes
 * in. The key strings are the contract with the other side, so renaming a C++ field must leave
 * them as they are.
 */
#include "app/controllers/sdk/sdk_records.h"

namespace reef {

// The price is copied in the order's own unit; `SdkIOSCtrl::pay` replaces it afterwards, Android
// sends it unchanged.
Json payRecord(const PayParams& order) {
    return Json::object({{"productId", order.productId},
                         {"productName", order.productName},
                         {"productDesc", order.productDesc},
                         {"price", order.price},
                         {"buyNum", order.buyNum},
                         {"coinNum", order.coinNum},
                         {"serverId", order.serverId},
                         {"serverName", order.serverName},
                         {"roleId", order.roleId},
                         {"roleName", order.roleName},
                         {"roleLevel", order.roleLevel},
                         {"vip", order.vip},
                         {"extension", order.extension},
                         {"union", order.unionName},
                         {"auth_url", order.auth_url},
                         {"timestamp", order.timestamp}});
}

// Quantity, level and VIP fall back to 1 when absent. An `orderId` key takes the place of
// `extension` whenever it is present: with orderId "A1" and extension "B2" the result is "A1".
// `payRecord` writes no `orderId`, so its own records keep their extension.
PayParams readPayRecord(const Json& record) {
    return {.productId = record["productId"].asInt(),
            .productName = record["productName"].asString(),
            .productDesc = record["productDesc"].asString(),
            .price = record["price"].asInt64(),
            .buyNum = record["buyNum"].asInt(1),
            .coinNum = record["coinNum"].asInt(),
            .serverId = record["serverId"].asInt(),
            .serverName = record["serverName"].asString(),
            .roleId = record["roleId"].asInt(),
            .roleName = record["roleName"].asString(),
            .roleLevel = record["roleLevel"].asInt(1),
            .vip = record["vip"].asInt(1),
            .extension = record[record.has("orderId") ? "orderId" : "extension"].asString(),
            .unionName = record["union"].asString(),
            .auth_url = record["auth_url"].asString(),
            .timestamp = record["timestamp"].asString()};
}

// The id keys end in `ID` here but in `Id` in the payment record, and must stay so. `dataType`
// goes as its number, for example 4 for LEVEL_UP.
Json roleRecord(const RoleData& role) {
    return Json::object({{"dataType", static_cast<int>(role.dataType)},
                         {"roleID", role.roleID},
                         {"roleName", role.roleName},
                         {"roleLevel", role.roleLevel},
                         {"serverID", role.serverID},
                         {"serverName", role.serverName},
                         {"moneyNum", role.moneyNum},
                         {"vipLv", role.vipLv},
                         {"unionName", role.unionName}});
}

}  // namespace reef
