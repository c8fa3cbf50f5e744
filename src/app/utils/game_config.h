#pragma once

#include "utils/json.h"

namespace reef {

/// The table `game_config`, which has no file: the values of `common_config` as one object, by key. A setting that is
/// not there reads as null.
const Json& gameConfig();

}  // namespace reef
