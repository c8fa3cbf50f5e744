#pragma once

#include <functional>

#include "asset_builder/disk.h"

namespace reef::assets {

/// Keeps what was slow to make under the hash of its recipe. Any number of threads and processes may share a folder.
class Cache {
public:
    explicit Cache(Path folder);

    /// REEFSHOT_ASSET_CACHE, or a folder in the user's cache directory.
    static Path defaultFolder();

    /// Stands for a recipe as this very builder would carry it out.
    std::string keyOf(std::string_view recipe) const { return hashOf(builder_ + hashOf(recipe)); }

    /// The bytes kept under the key, made first if there are none.
    std::string fetch(const std::string& key, const std::function<std::string()>& make) const;

private:
    Path folder_;
    std::string builder_;
};

}  // namespace reef::assets
