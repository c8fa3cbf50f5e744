#pragma once

#include "app/protocol/modules.h"
#include "msg/sign_disk.h"

namespace reef {

struct SignDiskMessages : ModuleTable {
    using ModuleTable::ModuleTable;

    Request<NoBody, msg::sign_disk::Info> getInfo{this, 0x01, "getInfo"};
    /// Answers with the row of `sign_disk` that was won.
    Request<NoBody, std::int32_t> signDraw{this, 0x02, "signDraw"};
    Request<std::int32_t, NoBody> getTotalSignAward{this, 0x03, "getTotalSignAward"};
};

inline const SignDiskMessages M_SignDisk{MODULE::SIGN_DISK};

}  // namespace reef
