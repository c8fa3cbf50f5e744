#include "engine/system/platform.h"

#include <algorithm>
#include <array>

namespace reef {
namespace {

constexpr std::array<std::string_view, 4> PLATFORM_NAMES{"android", "ios", "windows", "mac"};

}  // namespace

std::string_view platformName(Platform platform) {
    return PLATFORM_NAMES.at(static_cast<std::size_t>(platform));
}

std::optional<Platform> platformNamed(std::string_view name) {
    const auto found = std::ranges::find(PLATFORM_NAMES, name);
    if (found == PLATFORM_NAMES.end()) return std::nullopt;
    return static_cast<Platform>(found - PLATFORM_NAMES.begin());
}

}  // namespace reef
