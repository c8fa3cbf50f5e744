#pragma once

#include <string>
#include <vector>

#include "main/game_entry.h"

namespace reef {

/// The file name of the code package that fits this processor.
#ifdef __aarch64__
inline constexpr const char* CODE_PACKAGE_NAME = "game_arm64.zip";
#else
inline constexpr const char* CODE_PACKAGE_NAME = "game.zip";
#endif

/// Loads the first code package on the search paths that can be loaded, and says on standard error why any before it
/// could not. Null when none can. A package stays loaded until the process ends.
ReefshotEntry* loadCodePackage(const std::vector<std::string>& searchPaths);

}  // namespace reef
