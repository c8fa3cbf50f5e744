#pragma once

#include <optional>
#include <string_view>

namespace reef {

/// The platform whose rules the game follows, whatever it really runs on.
enum class Platform { Android, Ios, Windows, Mac };

/// "android", "ios", "windows" or "mac".
std::string_view platformName(Platform platform);
std::optional<Platform> platformNamed(std::string_view name);

}  // namespace reef
