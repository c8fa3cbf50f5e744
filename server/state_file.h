#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Where the saved state lives and who holds it: the file and its folder, the lock that keeps it to one server, and
// the copy that its records are read from at the start (state_file.cpp, with the checks that the copy passes).

namespace reef::server {

/// A state that tests keep in memory.
constexpr const char* IN_MEMORY = ":memory:";
/// It holds the accounts' password hashes: only its owner may read it, and its log files take its access.
constexpr mode_t OWNER_ONLY = 0600;
constexpr std::string_view DATABASE_HEADER{"SQLite format 3\0", 16};

/// A lock on a state, held until its end.
struct StateLock {
    explicit StateLock(int file) : file(file) {}
    StateLock(StateLock&& other) noexcept : file(std::exchange(other.file, -1)) {}
    StateLock(const StateLock&) = delete;
    StateLock& operator=(const StateLock&) = delete;
    StateLock& operator=(StateLock&&) = delete;
    ~StateLock();
    int file;
};

/// A folder that is removed with its end, or with a failed start.
struct ScratchFolder {
    ScratchFolder() = default;
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() { clear(); }
    void clear();
    std::string path;
};

/// Holds the lock beside the state, which names this process, for as long as it lives: a link there is neither
/// followed nor emptied. `made` tells whether this made the lock's file.
StateLock holdAlone(const std::string& path, bool& made);
/// Holds the file itself, by whatever name reaches it, so that no other server keeps it by another name; `named` is
/// the state's name in what it says.
StateLock holdFile(const std::string& path, const std::string& named);

/// Gives up the last lock, of a state taken in elsewhere, with its file, which is no longer needed.
void letGo(std::vector<StateLock>& locks, const std::string& path);

/// A folder's entries reach the disk; not every file system can do that, which is no failure.
void syncFolder(const std::string& path);
/// Makes the file, where there is none, with the access that the state's files have.
void makeOwnerOnly(const std::string& path);
void moveFile(const std::string& from, const std::string& to);
/// A mark of its own for each new state, never 0, which the files of an earlier version hold.
std::uint32_t newMark();

}  // namespace reef::server
