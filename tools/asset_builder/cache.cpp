/*
 * Keeps made bytes in files named by their key, and calls the maker when there is no usable entry.
 * The hash of the running program goes into what keyOf() returns, so a changed builder does not
 * pick up entries made by the old one under such keys.
 */
#include "asset_builder/cache.h"

#include <cstdlib>

namespace reef::assets {

Cache::Cache(Path folder) : folder_(std::move(folder)), builder_(hashOf(readBytes("/proc/self/exe"))) {}

Path Cache::defaultFolder() {
    if (const char* chosen = std::getenv("REEFSHOT_ASSET_CACHE")) return chosen;
    if (const char* caches = std::getenv("XDG_CACHE_HOME")) return Path(caches) / "reefshot/assets";
    const char* home = std::getenv("HOME");
    return Path(home ? home : ".") / ".cache/reefshot/assets";
}

std::string Cache::fetch(const std::string& key, const std::function<std::string()>& make) const {
    const Path file = folder_ / key.substr(0, 2) / key;
    std::error_code absent;
    // An empty entry is what a power cut leaves behind.
    if (std::filesystem::file_size(file, absent) > 0 && !absent) return readBytes(file);
    // If this throws, nothing is stored and the next fetch tries again.
    std::string bytes = make();
    writeBytes(file, bytes);
    return bytes;
}

}  // namespace reef::assets
