/*
 * Declares the mobile table, byte 0x0d; both requests send a body and get none back.
 */
#pragma once

#include "app/protocol/modules.h"
#include "msg/mobile.h"

namespace reef {

struct MobileMessages : ModuleTable {
    using ModuleTable::ModuleTable;

    Request<msg::mobile::CodeRequest, NoBody> sendActiveCode{this, 0x01, "sendActiveCode"};
    Request<msg::mobile::Binding, NoBody> checkActiveCode{this, 0x02, "checkActiveCode"};
};

inline const MobileMessages M_Mobile{MODULE::MOBILE};

}  // namespace reef
