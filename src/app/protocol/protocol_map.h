#pragma once

#include "utils/protocol/module_table.h"

namespace reef {

/// The folder of the descriptor sets, on the search paths.
inline constexpr std::string_view PROTO_FOLDER = "pb/";

/// The descriptor sets and the entries of every `M_` table. Fails when two entries have the same id.
ProtocolMap protocolMap();

}  // namespace reef
