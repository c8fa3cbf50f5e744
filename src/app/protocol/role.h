/*
 * Declares the role table, byte 0x03, the largest of these: requests for the player's data,
 * settings and awards, and pushes that report changes to them. Many bodies are bare integers, so
 * their meaning rests on the entry and not on a type.
 */
#pragma once

#include "app/protocol/modules.h"
#include "msg/role.h"

namespace reef {

struct RoleMessages : ModuleTable {
    using ModuleTable::ModuleTable;

    Request<std::int32_t, msg::role::RoleInfo> getRoleInfo{this, 0x01, "getRoleInfo"};
    // Settings travel as a Text body both ways: this answers with the type that saveSeting sends.
    Request<NoBody, msg::role::Text> getSeting{this, 0x02, "getSeting"};
    Request<msg::role::Text, NoBody> saveSeting{this, 0x03, "saveSeting"};
    Request<msg::role::Look, NoBody> changeRoleInfo{this, 0x04, "changeRoleInfo"};
    Request<NoBody, msg::role::Flag> getFundJoinsStatus{this, 0x05, "getFundJoinsStatus"};
    // Has no body in either direction; sending it is the whole message.
    Request<NoBody, NoBody> loadOver{this, 0x06, "loadOver"};
    Request<std::int32_t, msg::role::Flag> getChangeBagStatus{this, 0x07, "getChangeBagStatus"};
    Request<std::int32_t, NoBody> getChangeBagAward{this, 0x08, "getChangeBagAward"};
    Request<NoBody, NoBody> useGoldEnergy{this, 0x09, "useGoldEnergy"};
    Request<NoBody, std::int32_t> getReturnStatus{this, 0x0a, "getReturnStatus"};
    Request<NoBody, NoBody> getReturnAward{this, 0x0b, "getReturnAward"};
    Request<NoBody, std::int32_t> getFreeGoldLeftSec{this, 0x0c, "getFreeGoldLeftSec"};
    Request<NoBody, msg::role::FreeGold> getFreeGold{this, 0x0d, "getFreeGold"};
    /// Both answer 1 once that charge has been made.
    Request<NoBody, std::int32_t> getFirstChargeInfo{this, 0x0e, "getFirstChargeInfo"};
    Request<NoBody, std::int32_t> getSmallChargeInfo{this, 0x0f, "getSmallChargeInfo"};
    // Stands apart from the run that ends at 0x0f; 0x10 to 0x1f are unused in this table.
    Request<std::int32_t, NoBody> shopTest{this, 0x20, "shopTest"};

    // Its byte, 0xb0, lies outside the run of 0xa1 to 0xa6 that the other pushes take.
    Push<msg::role::ChargeSuccess> handleChargeSuccess{this, 0xb0, "handleChargeSuccess"};
    // This amount and the treasure below are 64-bit, unlike the other bare integers here; a
    // handler that narrows them to 32 bits would cut off large values.
    Push<std::int64_t> handleGoldUpdate{this, 0xa1, "handleGoldUpdate"};
    Push<std::int64_t> handleTreasureUpdate{this, 0xa2, "handleTreasureUpdate"};
    Push<NoBody> handleGetGoldGun{this, 0xa3, "handleGetGoldGun"};
    Push<std::int32_t> handleChargeNumUpdate{this, 0xa4, "handleChargeNumUpdate"};
    Push<std::int32_t> handleActivityGunEnd{this, 0xa5, "handleActivityGunEnd"};
    /// A gun lent until `endSec`, or made the player's for good when `endSec` is `GUN_FOR_GOOD`.
    Push<msg::role::TimedGun> handleGetActivityGun{this, 0xa6, "handleGetActivityGun"};
};

/// The `endSec` of a gun that has no end.
inline constexpr std::int64_t GUN_FOR_GOOD = 0;

inline const RoleMessages M_Role{MODULE::ROLE};

}  // namespace reef
