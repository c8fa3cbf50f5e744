#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace reef {

/// A verified patch bundle at the writable root: the bytes of its files one after another, and an index beside it.
class Bundle {
public:
    struct Entry {
        /// Below the writable root.
        std::string path;
        std::uint64_t offset = 0;
        std::uint64_t length = 0;
    };

    /// Nothing when the bundle is missing, or its index is missing, malformed, names a path outside the root, or does
    /// not account for the bundle's bytes exactly.
    static std::optional<Bundle> open(const std::string& root, const std::string& savePath);
    /// "patch_1_0_3.zip" has the index "patch_config_1_0_3.json".
    static std::string indexNameOf(const std::string& savePath);

    const std::vector<Entry>& entries() const { return entries_; }
    std::uint64_t size() const { return size_; }

    /// Writes one file beside the place where it belongs. False when the read or the write fails.
    bool extract(const Entry& entry) const;
    /// Puts all extracted files in place. The bundle stays until that has worked, so that it can be tried again.
    bool install() const;

private:
    std::string root_;
    std::string savePath_;
    std::uint64_t size_ = 0;
    std::vector<Entry> entries_;
};

}  // namespace reef
