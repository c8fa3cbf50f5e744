/*
 * Declares the activity module's messages, tying each id to a name and its body types. Requests
 * count up from 0x01 and pushes from 0xa1.
 */
#pragma once

#include "app/protocol/modules.h"
#include "msg/activity.h"

namespace reef {

struct ActivityMessages : ModuleTable {
    using ModuleTable::ModuleTable;

    Request<NoBody, msg::activity::Windows> getActivityTime{this, 0x01, "getActivityTime"};
    Request<NoBody, msg::activity::RollInfo> getRollInfo{this, 0x02, "getRollInfo"};
    /// Answers with the row of `recharge_disk_config` that was won.
    Request<NoBody, std::int32_t> rollDisk{this, 0x03, "rollDisk"};
    Request<NoBody, msg::activity::ShareAward> shareSuccess{this, 0x04, "shareSuccess"};
    Request<NoBody, msg::activity::RechargeInfo> getDailyRechargeInfo{this, 0x05, "getDailyRechargeInfo"};
    Request<std::int32_t, NoBody> getDailyRechargeAward{this, 0x06, "getDailyRechargeAward"};
    // Has the same reply type as the daily request, so only the request tells the two apart.
    Request<NoBody, msg::activity::RechargeInfo> getRoundRechargeInfo{this, 0x07, "getRoundRechargeInfo"};
    Request<std::int32_t, NoBody> getRoundRechargeAward{this, 0x08, "getRoundRechargeAward"};

    Push<msg::activity::Window> handleActivityTimeUpdate{this, 0xa1, "handleActivityTimeUpdate"};
    // Has the body of the `getRollInfo` reply, so both can feed the same state.
    Push<msg::activity::RollInfo> handleRollInfoUpdate{this, 0xa2, "handleRollInfoUpdate"};
};

// Being inline, it is one object for the whole program, so the `this` given to its entries is the
// same everywhere.
inline const ActivityMessages M_Activity{MODULE::ACTIVITY};

}  // namespace reef
