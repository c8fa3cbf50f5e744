/*
 * Reads, writes, lists and hashes files, whose contents pass through memory whole as strings of
 * bytes. Failures of the streams end in fail(), while the std::filesystem calls throw errors of
 * their own.
 */
#include "asset_builder/disk.h"

#include <openssl/sha.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

#include "asset_builder/build_error.h"

namespace reef::assets {

namespace fs = std::filesystem;

std::string readBytes(const Path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) fail("cannot read {}", file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void writeBytes(const Path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    // The thread id keeps two writers of the same file from sharing a draft. The draft lies beside
    // its target because a rename swaps files in one step only within a file system.
    const Path draft = fmt::format("{}.{}.draft", file.string(), gettid());
    std::ofstream out(draft, std::ios::binary);
    out << bytes;
    // Closing flushes the rest, so a full disk shows before the rename and the old file stays.
    out.close();
    if (!out) fail("cannot write {}", file.string());
    fs::rename(draft, file);
}

std::vector<Path> filesBeneath(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const bool hidden = entry.path().filename().string().starts_with('.');
        const bool wanted = extension.empty() || entry.path().extension() == extension;
        if (entry.is_regular_file() && wanted && !hidden) files.push_back(entry.path());
    }
    // The iterator promises no order.
    std::sort(files.begin(), files.end());
    return files;
}

std::string hashOf(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace reef::assets
