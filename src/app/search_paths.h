#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace reef {

/// The folder below the platform's writable directory into which updates are installed.
inline std::string writableRootOf(std::string writableDirectory) {
    std::ranges::replace(writableDirectory, '\\', '/');
    return writableDirectory + "fishData/";
}

/// Where files are looked up, first hit first, so that what an update installed wins over what was packaged. The
/// launcher finds the code package along the same paths.
inline std::vector<std::string> searchPathsOf(const std::string& writableRoot, const std::string& packagePath) {
    std::vector<std::string> paths{writableRoot};
    for (const std::string& root : {writableRoot, packagePath}) {
        for (const char* folder : {"res/", "res/ui/", "pb/", "src/"}) paths.push_back(root + folder);
    }
    // For names that bring their folder, such as "pb/auth.pb".
    paths.push_back(packagePath);
    return paths;
}

}  // namespace reef
