#pragma once

#include "app/controllers/role_ctrl.h"
#include "engine/base/error.h"

namespace reef {

/// The record in which the HUD keeps its counters. No room is entered before it has arrived.
inline RoleInfo& playerRecord() {
    RoleInfo* record = modelOf<RoleCtrl>().getRoleInfo();
    if (record == nullptr) fail("the battle needs the player's record, which has not arrived");
    return *record;
}

}  // namespace reef
