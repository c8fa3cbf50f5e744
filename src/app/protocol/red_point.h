/*
 * Declares the red point table, byte 0x0f, which has one push and borrows its body from the role
 * messages.
 */
#pragma once

#include "app/protocol/modules.h"
#include "msg/role.h"

namespace reef {

struct RedPointMessages : ModuleTable {
    using ModuleTable::ModuleTable;

    Push<msg::role::Text> handleActive{this, 0xa1, "handleActive"};
};

inline const RedPointMessages M_RedPoint{MODULE::RED_POINT};

}  // namespace reef
