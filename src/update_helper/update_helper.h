#pragma once

#include <string>

namespace reef {

/// The publisher's tool, which runs in place of the game under the build switch `USE_ASSETS`. From the changed files in
/// "output/" it makes a patch bundle, its index and the manifest in "update_files/". See docs/updates.md.
class UpdateHelper {
public:
    static constexpr const char* BUILD_VERSION = "1.0.3";

    /// Where the tool works, below the platform's writable directory. Ends in "/".
    static std::string workingRootOf(const std::string& writableDirectory) {
        return writableDirectory + "runtime/ios/assets/";
    }

    /// Does the whole job. A file that cannot be read or written is an error that names it.
    explicit UpdateHelper(std::string workingRoot, std::string version = BUILD_VERSION);

private:
    void compressResAssets() const;
    void generateManifest() const;
    void keepRecords() const;

    std::string root_;
    std::string version_;
    std::string input_;
    std::string served_;
};

}  // namespace reef
