/*
 * Gives the fruit module, byte 0x08, its table of two requests, neither of which sends a body.
 */
#pragma once

#include "app/protocol/modules.h"
#include "msg/fruit.h"

namespace reef {

struct FruitMessages : ModuleTable {
    using ModuleTable::ModuleTable;

    /// The free spins left.
    Request<NoBody, std::int32_t> getInfo{this, 0x01, "getInfo"};
    Request<NoBody, msg::fruit::Rolled> roll{this, 0x02, "roll"};
};

inline const FruitMessages M_Fruit{MODULE::FRUIT};

}  // namespace reef
