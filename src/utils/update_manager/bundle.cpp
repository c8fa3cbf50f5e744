/*
 * Checks a patch bundle against its index, then splits it in two stages. `open` turns the index
 * into offsets and accepts it only if its lengths add up to the bundle's size. `extract` writes an
 * entry under a temporary name, and `install` may run only once all entries are extracted, since
 * it renames each of those files.
 */
#include "utils/update_manager/bundle.h"

#include <set>

#include "engine/system/files.h"
#include "utils/update_manager/manifest.h"

namespace reef {

std::optional<Bundle> Bundle::open(const std::string& root, const std::string& savePath) {
    const auto size = files().size(root + savePath);
    const auto index = Json::parse(files().read(root + indexNameOf(savePath)).value_or(""));
    if (!size || !index || !index->isArray()) return std::nullopt;

    Bundle bundle;
    bundle.root_ = root;
    bundle.savePath_ = savePath;
    for (const Json& entry : *index) {
        const std::string path = entry["path"].asString();
        const auto length = static_cast<std::uint64_t>(entry["length"].asInt64(-1));
        // A missing or negative length becomes a huge unsigned number and fails here. In a bundle
        // of 100 bytes, lengths 60 and 40 get offsets 0 and 60, while 60 and 50 fail because 50 >
        // 40.
        if (!isSafeRelativePath(path) || length > *size - bundle.size_) return std::nullopt;
        bundle.entries_.push_back({path, bundle.size_, length});
        bundle.size_ += length;
    }
    return bundle.size_ == *size ? std::optional(bundle) : std::nullopt;
}

std::string Bundle::indexNameOf(const std::string& savePath) {
    const std::string tag = savePath.substr(std::min(savePath.size(), std::string_view("patch_").size()));
    return "patch_config_" + tag.substr(0, tag.find('.')) + ".json";
}

bool Bundle::extract(const Entry& entry) const {
    const auto bytes = files().read(root_ + savePath_, entry.offset, entry.length);
    return bytes && bytes->size() == entry.length && files().write(root_ + entry.path + TEMP_NAME, *bytes);
}

bool Bundle::install() const {
    // A path listed twice has just one temporary file, so renaming it a second time would fail.
    std::set<std::string> paths;
    for (const Entry& entry : entries_) paths.insert(root_ + entry.path);
    for (const std::string& path : paths) {
        if (!files().rename(path + TEMP_NAME, path)) return false;
    }
    // One that cannot be removed only takes room.
    files().remove(root_ + savePath_);
    files().remove(root_ + indexNameOf(savePath_));
    return true;
}

}  // namespace reef
