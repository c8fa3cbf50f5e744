#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "utils/json.h"

namespace reef {

inline constexpr const char* MANIFEST_NAME = "version.manifest";
/// Ends the name of whatever is not yet installed: a partial file, or the manifest that serves as the journal.
inline constexpr const char* TEMP_NAME = ".upd";

/// One downloadable file.
struct Asset {
    enum State { TO_FETCH, DOWNLOAD_FINISH, DECOMPRESS_FINISH };

    std::string md5;
    std::uint64_t size = 0;
    /// Below the writable root.
    std::string savePath;
    /// A patch bundle, which is split after its download.
    bool compressed = false;
    /// Of a code package: "arm" or "arm64".
    std::string arch;
    /// The journal's notes.
    State state = TO_FETCH;
    std::uint64_t downloaded = 0;
};

/// A version of the content and its files, as the version service names it or as it is installed.
class Manifest {
public:
    /// Nothing unless the text is a JSON object.
    static std::optional<Manifest> parse(std::string_view text);
    /// The one that the search paths find; nothing when it is missing or broken.
    static std::optional<Manifest> installed();

    /// With the journal's notes as they now stand.
    std::string dump() const;
    /// A member such as "version" or "packageUrl"; empty when absent.
    std::string text(std::string_view key) const { return json_[key].asString(); }
    std::string version() const { return text("version"); }
    bool needsNewerPackageThan(const Manifest& installed) const;

    /// Whether it names a version and its assets, and no path in it leaves the writable root.
    bool isInstallable() const;
    /// Whether this very file is among the assets.
    bool holds(const std::string& key, const Asset& asset) const;
    /// Appends its "searchPaths", which lie below `root`.
    void addSearchPaths(const std::string& root) const;

    /// By their path on the content server.
    std::map<std::string, Asset> assets;

private:
    Json json_;
};

/// The characters 1, 3 and 5 as a number, so that "1.4.0" is 140. A text without such a number gives 100.
int versionTransformToNumber(std::string_view version);

}  // namespace reef
