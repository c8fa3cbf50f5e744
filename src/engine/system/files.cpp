/*
 * Reads and changes files through system calls, with a lookup of names along search paths in
 * front. Reads by name go from `find` to `readRange`; changes go through `change` or `put`, which
 * drop the remembered lookups, ask the fault hook and log a failure. `save` combines `write` and
 * `rename`, so the content is complete under a temporary name before it takes the real one. The
 * reason for a failure travels in errno, which has to be read before another call overwrites it.
 */
#include "engine/system/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>

#include "engine/base/log.h"
#include "engine/system/file_descriptor.h"

namespace reef {
namespace {

namespace fs = std::filesystem;

// Works as "no limit", since `readRange` cuts the length down to what the file holds.
constexpr std::uint64_t WHOLE_FILE = std::numeric_limits<std::uint64_t>::max();
constexpr mode_t OWNER_ONLY_MODE = 0600;
constexpr mode_t EVERYONE_MODE = 0666;
constexpr std::string_view UNFINISHED_SUFFIX = ".tmp";

std::string_view verbOf(FileOperation operation) {
    switch (operation) {
        case FileOperation::Read: return "read";
        case FileOperation::Write: return "write";
        case FileOperation::Append: return "append to";
        case FileOperation::Truncate: return "truncate";
        case FileOperation::Rename: return "rename";
        case FileOperation::Remove: return "remove";
        case FileOperation::CreateDirectory: return "create";
    }
    return "change";
}

bool reportFailure(FileOperation operation, const std::string& path, int error) {
    logInfo("cannot {} {}: {}", verbOf(operation), path, std::strerror(error));
    return false;
}

/// Lets the standard library's calls report through errno, as the system's do.
bool succeeded(const std::error_code& error) {
    errno = error.value();
    return !error;
}

// Folders and devices count as no file, so a search passes over a folder that has the wanted name.
std::optional<std::uint64_t> sizeOfFile(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return status.st_size;
}

std::optional<std::string> readRange(const std::string& path, std::uint64_t offset, std::uint64_t length) {
    const auto size = sizeOfFile(path);
    if (!size) return std::nullopt;
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file) return std::nullopt;

    // Limiting the offset first keeps the unsigned subtraction from wrapping. With 10 bytes in the
    // file and a length of 5, offset 8 gives 2 bytes, and offset 12 gives an empty string rather
    // than a failure.
    std::string bytes(std::min(length, *size - std::min(offset, *size)), '\0');
    std::size_t held = 0;
    while (held < bytes.size()) {
        const ssize_t count = ::pread(file.get(), &bytes[held], bytes.size() - held, static_cast<off_t>(offset + held));
        // The file may have shrunk since its size was taken; the resize below then drops the
        // unfilled rest.
        if (count == 0) break;
        // An interrupted call falls through both tests and is tried again.
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) held += count;
    }
    bytes.resize(held);
    return bytes;
}

bool writeAll(const FileDescriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(file.get(), bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) return false;
        // A write may take only part of the bytes, so the loop goes on with the remainder.
        if (count > 0) bytes.remove_prefix(count);
    }
    return true;
}

// Opening read-only is enough for a sync and, unlike opening for writing, also works on a folder.
bool syncToDisk(const std::string& path) {
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    return file && ::fsync(file.get()) == 0;
}

}  // namespace

// Members are initialised in the order of their declaration, so `packagePath_` must stay declared
// before `searchPaths_`, which copies it.
Files::Files(std::string_view packagePath, std::string_view writablePath)
    : packagePath_(asFolder(std::string(packagePath))),
      writablePath_(asFolder(std::string(writablePath))),
      searchPaths_{packagePath_} {}

void Files::setSearchPaths(const std::vector<std::string>& folders) {
    searchPaths_.clear();
    // Needed here as well, because `addSearchPath` is not called at all for an empty list.
    forgetLookups();
    for (const auto& folder : folders) addSearchPath(folder);
}

void Files::addSearchPath(std::string_view folder) {
    // Joining an absolute folder replaces the package path, so folders elsewhere can be added too.
    // The normal form lets the duplicate test see "data" and "./data/" as one.
    std::string path = asFolder(fs::path(packagePath_) / folder);
    if (std::ranges::find(searchPaths_, path) != searchPaths_.end()) return;
    searchPaths_.push_back(std::move(path));
    // Even a folder at the end can change an earlier answer: a prefixed file in it beats a plain
    // one found before.
    forgetLookups();
}

void Files::setVariantPrefix(std::string prefix) {
    variantPrefix_ = std::move(prefix);
    forgetLookups();
}

std::optional<std::string> Files::find(std::string_view name) const {
    std::string key(name);
    // Absolute names are checked on the disk each time and never remembered.
    if (key.starts_with('/')) return sizeOfFile(key) ? std::optional(key) : std::nullopt;
    // May precede the path check, because only names that passed it are stored. Misses are not
    // stored, so a file that turns up later is found.
    if (const auto known = found_.find(key); known != found_.end()) return known->second;
    if (!isSafeRelativePath(key)) return std::nullopt;

    // The prefix is joined as it stands and must bring its own "/".
    auto path = variantPrefix_.empty() ? std::nullopt : search(variantPrefix_ + key);
    if (!path) path = search(key);
    if (path) found_.emplace(std::move(key), *path);
    return path;
}

std::optional<std::string> Files::search(const std::string& name) const {
    for (const auto& folder : searchPaths_) {
        if (std::string path = folder + name; sizeOfFile(path)) return path;
    }
    return std::nullopt;
}

std::optional<std::uint64_t> Files::size(std::string_view name) const {
    const auto path = find(name);
    return path ? sizeOfFile(*path) : std::nullopt;
}

std::optional<std::string> Files::read(std::string_view name) const {
    return read(name, 0, WHOLE_FILE);
}

std::optional<std::string> Files::read(std::string_view name, std::uint64_t offset, std::uint64_t length) const {
    const auto path = find(name);
    if (!path) return std::nullopt;
    // A read has no half-done form, so `CutShort` refuses it just like `Refuse`. No system call
    // has failed then, hence the fixed EIO below.
    const bool refused = faultOf(FileOperation::Read, *path) != FileFault::None;
    auto bytes = refused ? std::nullopt : readRange(*path, offset, length);
    if (!bytes) reportFailure(FileOperation::Read, *path, refused ? EIO : errno);
    return bytes;
}

bool Files::isDirectory(const std::string& path) const {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

std::vector<std::string> Files::list(const std::string& folder) const {
    std::vector<std::string> paths;
    std::error_code error;
    // An error ends the walk, and the paths gathered so far are returned; a missing folder gives
    // an empty list.
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (sizeOfFile(entry->path())) paths.push_back(entry->path().lexically_relative(folder));
    }
    std::ranges::sort(paths);
    return paths;
}

bool Files::save(const std::string& path, std::string_view bytes, FileAccess access) {
    // The temporary file lies beside the target because a rename cannot cross file systems.
    const std::string unfinished = path + std::string(UNFINISHED_SUFFIX);
    if (write(unfinished, bytes, access) && rename(unfinished, path)) return true;
    remove(unfinished);
    return false;
}

bool Files::write(const std::string& path, std::string_view bytes, FileAccess access) {
    return createDirectory(folderOf(path)) && put(FileOperation::Write, path, bytes, access);
}

// Unlike `write`, this does not wait for the disk: `put` skips the sync when appending.
bool Files::append(const std::string& path, std::string_view bytes) {
    return put(FileOperation::Append, path, bytes, FileAccess::Everyone);
}

bool Files::truncate(const std::string& path, std::uint64_t length) {
    return change(FileOperation::Truncate, path,
                  [&] { return ::truncate(path.c_str(), static_cast<off_t>(length)) == 0; });
}

bool Files::copy(const std::string& from, const std::string& to) {
    // The absolute form makes `read` take this as a path instead of searching for it as a name.
    const auto bytes = read(fs::absolute(from).string());
    return bytes && save(to, *bytes);
}

bool Files::rename(const std::string& from, const std::string& to) {
    return change(FileOperation::Rename, from, [&] {
        if (!syncToDisk(from) || ::rename(from.c_str(), to.c_str()) != 0) return false;
        syncToDisk(asFolder(folderOf(to)));  // Not every file system can sync a folder, and the rename has happened.
        return true;
    });
}

bool Files::remove(const std::string& path) {
    return change(FileOperation::Remove, path, [&] { return ::unlink(path.c_str()) == 0 || errno == ENOENT; });
}

bool Files::removeDirectory(const std::string& path) {
    return change(FileOperation::Remove, path, [&] {
        std::error_code error;
        fs::remove_all(path, error);
        return succeeded(error);
    });
}

bool Files::createDirectory(const std::string& path) {
    // An empty path is what `folderOf` gives for a bare file name, and stands for the current
    // folder.
    if (path.empty() || isDirectory(path)) return true;
    return change(FileOperation::CreateDirectory, path, [&] {
        std::error_code error;
        // The call's own result is false for a folder that already exists, so the error code
        // decides.
        fs::create_directories(path, error);
        return succeeded(error);
    });
}

FileFault Files::faultOf(FileOperation operation, const std::string& path) const {
    return faultHook_ ? faultHook_(operation, path) : FileFault::None;
}

// `perform` must leave its reason in errno when it returns false. The lookups are dropped first,
// whether or not the change succeeds.
bool Files::change(FileOperation operation, const std::string& path, const std::function<bool()>& perform) {
    forgetLookups();
    if (faultOf(operation, path) != FileFault::None) return reportFailure(operation, path, EIO);
    return perform() || reportFailure(operation, path, errno);
}

bool Files::put(FileOperation operation, const std::string& path, std::string_view bytes, FileAccess access) {
    forgetLookups();
    const FileFault fault = faultOf(operation, path);
    if (fault == FileFault::Refuse) return reportFailure(operation, path, EIO);
    // Of 9 bytes the first 4 are written and synced as usual, and the last line still reports a
    // full disk.
    if (fault == FileFault::CutShort) bytes = bytes.substr(0, bytes.size() / 2);

    const bool appends = operation == FileOperation::Append;
    const bool ownerOnly = access == FileAccess::OwnerOnly;
    // The mode given here matters only when the file is created, and the process's umask may
    // narrow it.
    const FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (appends ? O_APPEND : O_TRUNC),
                                     ownerOnly ? OWNER_ONLY_MODE : EVERYONE_MODE));
    // A file that was there before keeps its old mode through `open`.
    const bool written = file && (!ownerOnly || ::fchmod(file.get(), OWNER_ONLY_MODE) == 0) && writeAll(file, bytes) &&
                         (appends || ::fsync(file.get()) == 0);
    // The chain above stops at its first failure, and the descriptor is closed only on return, so
    // errno still holds that failure's reason.
    if (!written) return reportFailure(operation, path, errno);
    return fault == FileFault::None || reportFailure(operation, path, ENOSPC);
}

// Uses neither the lookup cache nor the fault hook, and logs nothing; the caller has to report a
// failure.
std::optional<std::string> readFile(const std::string& path) {
    return readRange(path, 0, WHOLE_FILE);
}

bool isSafeRelativePath(std::string_view path) {
    // The explicit length keeps the NUL in the set; without it the view would end after the
    // backslash.
    constexpr std::string_view FORBIDDEN("\\\0", 2);
    if (path.empty() || path.starts_with('/') || path.find_first_of(FORBIDDEN) != path.npos) return false;
    // The added slashes let one test catch ".." at the start, middle or end: ".." becomes "/../",
    // while "a..b" passes.
    return ("/" + std::string(path) + "/").find("/../") == std::string::npos;
}

std::string folderOf(std::string_view path) {
    // Without a "/" the search gives `npos`, and adding 1 wraps it to 0, hence the empty result;
    // "save/a.json" gives "save/".
    return std::string(path.substr(0, path.rfind('/') + 1));
}

std::string asFolder(const std::string& path) {
    // Joining with "" adds the final "/". Normalising works on the text alone, so symbolic links
    // are not resolved.
    return (fs::absolute(path.empty() ? fs::path(".") : fs::path(path)) / "").lexically_normal();
}

std::string userDataPath(std::string_view program) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative value is ignored, as the XDG rules demand.
    if (dataHome && fs::path(dataHome).is_absolute()) return asFolder(fs::path(dataHome) / program);
    const char* home = std::getenv("HOME");
    return asFolder(fs::path(home ? home : ".") / ".local/share" / program);
}

}  // namespace reef
