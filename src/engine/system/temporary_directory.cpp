#include "engine/system/temporary_directory.h"

#include <cstdlib>
#include <filesystem>

#include "engine/base/error.h"

namespace reef {

TemporaryDirectory::TemporaryDirectory() : path_(std::filesystem::temp_directory_path() / "reefshot-XXXXXX") {
    if (!::mkdtemp(path_.data())) fail("cannot create {}", path_);
    path_ += '/';
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace reef
