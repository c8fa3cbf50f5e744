/*
 * Declares the message table of the crazy box module, byte 0x1f, so its two requests have the ids
 * 0x1f01 and 0x1f02.
 */
#pragma once

#include "app/protocol/modules.h"
#include "msg/crazy_box.h"

namespace reef {

struct CrazyBoxMessages : ModuleTable {
    using ModuleTable::ModuleTable;

    Request<NoBody, msg::crazy_box::Info> getInfo{this, 0x01, "getInfo"};
    Request<std::int32_t, std::int32_t> openBox{this, 0x02, "openBox"};
};

inline const CrazyBoxMessages M_CrazyBox{MODULE::CRAZY_BOX};

}  // namespace reef
