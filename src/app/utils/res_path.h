#pragma once

#include <string>
#include <string_view>

namespace reef {

/// Turns the names that code and tables use for resources into file names.
struct ResPath {
    /// The same folder serves every platform.
    static std::string getSound(std::string_view name) { return "sound/win32/" + std::string(name) + ".mp3"; }
    /// The skeletal actions of the older map's characters.
    static std::string getAction(std::string_view name) { return "anim/action/" + std::string(name); }
};

inline constexpr ResPath resPath;

}  // namespace reef
