#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace reef {

enum class FileOperation { Read, Write, Append, Truncate, Rename, Remove, CreateDirectory };

/// What a fault hook makes of one operation. `CutShort` fails too, but a write first leaves half its bytes behind.
enum class FileFault { None, Refuse, CutShort };

enum class FileAccess { Everyone, OwnerOnly };

/// The game's view of the disk. A *name* is looked up along the search paths, first hit first (an absolute name
/// stands for itself); a *path* is used as it is. A failure is logged and returned, never thrown. Main thread only:
/// other threads take a path from `find` and hand it to `readFile`.
class Files {
public:
    using FaultHook = std::function<FileFault(FileOperation, const std::string& path)>;

    /// Starts with the package's own folder as the only search path.
    Files(std::string_view packagePath, std::string_view writablePath);

    /// Both are absolute and end in "/".
    const std::string& packagePath() const { return packagePath_; }
    const std::string& writablePath() const { return writablePath_; }

    /// Relative folders lie in the package.
    void setSearchPaths(const std::vector<std::string>& folders);
    /// Appends the folder, unless it is searched already.
    void addSearchPath(std::string_view folder);
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }

    /// Names are tried behind this prefix (such as "English/") on every search path before they are tried plain.
    void setVariantPrefix(std::string prefix);
    const std::string& variantPrefix() const { return variantPrefix_; }

    /// Hits are remembered. Changes made through this class are noticed; call this after any others.
    void forgetLookups() { found_.clear(); }

    /// The path of the file of that name. A relative name cannot climb out of the search paths.
    std::optional<std::string> find(std::string_view name) const;
    bool exists(std::string_view name) const { return find(name).has_value(); }
    std::optional<std::uint64_t> size(std::string_view name) const;
    std::optional<std::string> read(std::string_view name) const;
    /// At most `length` bytes from `offset` on: fewer where the file ends.
    std::optional<std::string> read(std::string_view name, std::uint64_t offset, std::uint64_t length) const;

    bool isDirectory(const std::string& path) const;
    /// Every file below the folder, as sorted paths relative to it.
    std::vector<std::string> list(const std::string& folder) const;

    /// Replaces the file by write, sync, rename: after any crash it is wholly old or wholly new. Creates its folder.
    bool save(const std::string& path, std::string_view bytes, FileAccess access = FileAccess::Everyone);
    /// Writes and syncs in place, for a file that the caller renames later. Creates its folder.
    bool write(const std::string& path, std::string_view bytes, FileAccess access = FileAccess::Everyone);
    /// Creates the file (but not its folder) where there is none.
    bool append(const std::string& path, std::string_view bytes);
    bool truncate(const std::string& path, std::uint64_t length);
    bool copy(const std::string& from, const std::string& to);
    /// Replaces a file at `to`. The content reaches the disk before the new name does.
    bool rename(const std::string& from, const std::string& to);
    /// These two succeed when nothing is there any more, also if nothing ever was.
    bool remove(const std::string& path);
    bool removeDirectory(const std::string& path);
    /// Creates the parents too.
    bool createDirectory(const std::string& path);

    /// Asked before every read and every change, so that tests can play a full disk or a power cut.
    void setFaultHook(FaultHook hook) { faultHook_ = std::move(hook); }

private:
    std::optional<std::string> search(const std::string& name) const;
    FileFault faultOf(FileOperation operation, const std::string& path) const;
    bool change(FileOperation operation, const std::string& path, const std::function<bool()>& perform);
    bool put(FileOperation operation, const std::string& path, std::string_view bytes, FileAccess access);

    std::string packagePath_;
    std::string writablePath_;
    std::vector<std::string> searchPaths_;
    std::string variantPrefix_;
    mutable std::unordered_map<std::string, std::string> found_;
    FaultHook faultHook_;
};

Files& files();

/// The whole file at a path, without any lookup. Safe on every thread.
std::optional<std::string> readFile(const std::string& path);

/// Whether the path, joined to a folder, stays inside it: not empty, not absolute, no ".." segment, "\" or NUL.
bool isSafeRelativePath(std::string_view path);

/// The path up to and including its last "/"; empty when it has none.
std::string folderOf(std::string_view path);

/// A folder's path made absolute and normal, ending in "/"; the current folder for an empty path.
std::string asFolder(const std::string& path);

/// The folder for a program's own data by the XDG rules, such as "/home/ann/.local/share/reefshot/".
std::string userDataPath(std::string_view program);

}  // namespace reef
