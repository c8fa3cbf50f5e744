#pragma once

#include <string>

namespace reef {

/// A new, private folder that is removed, with all that is in it, when this object goes.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    /// Ends in "/".
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace reef
