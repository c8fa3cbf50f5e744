#include "server/state_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/system/files.h"
#include "server/earlier_state.h"
#include "server/saved_state.h"

namespace reef::server {
namespace {

/// Held by the server that keeps the state, and naming its process.
constexpr const char* LOCK_SUFFIX = ".lock";
/// Where a new database is made, before it is one.
constexpr const char* MAKING_SUFFIX = ".making";
/// The folder of the copy that the records are read from at the start.
constexpr const char* READING_SUFFIX = ".reading";
/// Where the file's header holds the mark that tells this state from any other, and its log's from theirs.
constexpr std::size_t MARK_OFFSET = 60;

void checkPlace(const std::string& path) {
    const std::string folder = folderOf(path);
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        fail("cannot keep the saved state in {}: there is no folder {}", path, folder);
    }
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        fail("cannot keep the saved state in {}: the folder {} cannot be written ({})", path, folder,
             std::strerror(errno));
    }
    if (std::filesystem::is_directory(path, error)) fail("cannot keep the saved state in {}: it is a folder", path);
    if (std::filesystem::exists(path, error) && ::access(path.c_str(), R_OK | W_OK) != 0) {
        fail("cannot keep the saved state in {}: {}", path, std::strerror(errno));
    }
}

/// Whether the problem is one of a disk without room, however it was worded.
bool isFull(int error) {
    return error == ENOSPC || error == EDQUOT;
}

/// The process that holds a lock on the file, as the system lists the locks of every file by its device and inode.
std::optional<long> holderOf(int file) {
    struct stat held {};
    if (::fstat(file, &held) != 0) return std::nullopt;
    std::ifstream locks("/proc/locks");
    std::string line;
    while (std::getline(locks, line)) {
        // "1: FLOCK  ADVISORY  WRITE 5333 fe:00:10952996 0 EOF"; a waiter's line has "->" after the number.
        std::istringstream fields(line);
        std::string number, kind, mode, access, place;
        long process = 0;
        if (!(fields >> number >> kind) || kind == "->" || kind != "FLOCK") continue;
        if (!(fields >> mode >> access >> process >> place)) continue;
        unsigned major = 0, minor = 0;
        unsigned long long inode = 0;
        if (std::sscanf(place.c_str(), "%x:%x:%llu", &major, &minor, &inode) != 3) continue;
        if (major == ::major(held.st_dev) && minor == ::minor(held.st_dev) && inode == held.st_ino) return process;
    }
    return std::nullopt;
}

[[noreturn]] void failAsKeptElsewhere(const std::string& path, const std::string& holder) {
    fail("the saved state in {} is kept by another server, {}: one state is kept by one server at a time", path,
         holder.empty() ? std::string("still starting") : "process " + holder);
}

}  // namespace

StateLock holdAlone(const std::string& path, bool& made) {
    const std::string lockPath = path + LOCK_SUFFIX;
    // A link is neither followed nor emptied: whatever it leads to is not the server's to write.
    StateLock held(::open(lockPath.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW));
    made = false;
    if (held.file < 0 && errno == ENOENT) {
        held.file = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, OWNER_ONLY);
        made = held.file >= 0;
    }
    if (held.file < 0) {
        const int error = errno;
        if (error == ELOOP) fail("cannot keep the saved state in {}: its lock {} is a link", path, lockPath);
        fail("cannot keep the saved state in {}: {} ({})", path, std::strerror(error), lockPath);
    }
    struct stat status {};
    if (::fstat(held.file, &status) != 0 || !S_ISREG(status.st_mode) || status.st_nlink != 1) {
        fail("cannot keep the saved state in {}: its lock {} is a link, or not a file", path, lockPath);
    }
    if (::flock(held.file, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error != EWOULDBLOCK)
            fail("cannot keep the saved state in {}: {} ({})", path, std::strerror(error), lockPath);
        // Its first line names the process.
        std::istringstream lines(readFile(lockPath).value_or(""));
        std::string holder;
        std::getline(lines, holder);
        failAsKeptElsewhere(path, holder);
    }
    const std::string process = fmt::format("{}\n", ::getpid());
    if (::ftruncate(held.file, 0) != 0 ||
        ::pwrite(held.file, process.data(), process.size(), 0) != static_cast<ssize_t>(process.size())) {
        const int error = errno;
        if (isFull(error)) fail("cannot keep the saved state in {}: the disk is full", path);
        warn("cannot write the process into {}: {}", lockPath, std::strerror(error));
    }
    return held;
}

StateLock holdFile(const std::string& path, const std::string& named) {
    StateLock held(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (held.file < 0) fail("cannot keep the saved state in {}: {}", named, std::strerror(errno));
    if (::flock(held.file, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error != EWOULDBLOCK) fail("cannot keep the saved state in {}: {}", named, std::strerror(error));
        const auto holder = holderOf(held.file);
        failAsKeptElsewhere(named, holder ? std::to_string(*holder) : std::string());
    }
    return held;
}

namespace {

/// Whether the file begins as a database does.
bool holdsDatabase(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string head(DATABASE_HEADER.size(), '\0');
    file.read(head.data(), static_cast<std::streamsize>(head.size()));
    return file && head == DATABASE_HEADER;
}

/// The mark that the file itself holds, without its log; 0 for none.
std::uint32_t markOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::array<unsigned char, MARK_OFFSET + 4> head{};
    file.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    if (!file) return 0;
    return static_cast<std::uint32_t>(head[MARK_OFFSET]) << 24 |
           static_cast<std::uint32_t>(head[MARK_OFFSET + 1]) << 16 |
           static_cast<std::uint32_t>(head[MARK_OFFSET + 2]) << 8 | head[MARK_OFFSET + 3];
}

/// Makes an empty database with its mark, ready for its log, at a name of its own first: a file that is there is
/// never an empty one, which would be damage. The file is held from before it takes its name.
StateLock makeDatabase(const std::string& path) {
    const std::string making = path + MAKING_SUFFIX;
    const auto clear = [&] {
        std::error_code ignored;
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(making + suffix, ignored);
    };
    clear();
    makeOwnerOnly(making);
    try {
        StateLock held = holdFile(making, path);
        Database(making, true).run(fmt::format("PRAGMA user_version = {}; PRAGMA journal_mode = WAL", newMark()));
        moveFile(making, path);
        syncFolder(path);
        return held;
    } catch (const Error& error) {
        clear();
        if (std::string_view(error.what()).find("disk is full") != std::string_view::npos) {
            fail("cannot keep the saved state in {}: the disk is full", path);
        }
        throw;
    }
}

}  // namespace

/// A folder's entries reach the disk; not every file system can do that, which is no failure.
void syncFolder(const std::string& path) {
    const int folder = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    ::fsync(folder);
    ::close(folder);
}

/// It holds the accounts' password hashes: only its owner may read it, and its log files take its access.
void makeOwnerOnly(const std::string& path) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, OWNER_ONLY);
    if (file < 0) return;  // The database, which opens it next, tells why.
    ::fchmod(file, OWNER_ONLY);
    ::close(file);
}

void moveFile(const std::string& from, const std::string& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (error) fail("cannot move {} to {}: {}", from, to, error.message());
}

/// A mark of its own for each new state, never 0, which the files of an earlier version hold.
std::uint32_t newMark() {
    std::random_device random;
    return std::uniform_int_distribution<std::uint32_t>(1, INT32_MAX)(random);
}

SavedState::SavedState(std::string path, std::string earlierPath) : path_(std::move(path)) {
    if (path_.empty()) {
        // Tests keep even this in a database of memory, to find what changes unnoted.
        if (checksEveryChange) path_ = IN_MEMORY;
        return;
    }
    path_ = std::filesystem::absolute(path_);
    checkPlace(path_);
    bool madeLock = false;
    try {
        locks_.emplace_back(holdAlone(path_, madeLock));
        start(earlierPath);
    } catch (...) {
        // A start that fails leaves nothing of its own behind.
        if (madeLock) ::unlink((path_ + LOCK_SUFFIX).c_str());
        throw;
    }
}

void SavedState::start(const std::string& earlierPath) {
    const std::string given = earlierPath.empty() ? path_ : std::filesystem::absolute(earlierPath).string();
    const std::string importing = path_ + IMPORTING_SUFFIX;
    // A crash while an earlier version's files were set aside, after the database was made.
    if (!std::filesystem::exists(path_) && std::filesystem::exists(importing) &&
        std::filesystem::exists(given + IMPORTED_SUFFIX)) {
        if (const std::string journal = given + JOURNAL_SUFFIX; std::filesystem::exists(journal)) {
            moveFile(journal, journal + IMPORTED_SUFFIX);
        }
        moveFile(importing, path_);
    }
    earlierPath_ = path_;
    bool earlier = false;
    if (!std::filesystem::exists(path_) && given != path_ &&
        (std::filesystem::exists(given) || std::filesystem::exists(given + JOURNAL_SUFFIX))) {
        checkPlace(given);
        bool madeLock = false;
        locks_.emplace_back(holdAlone(given, madeLock));
        if (holdsDatabase(given)) {
            // Its log first: a stop between the moves leaves the file where it was, and the next start goes on.
            for (const char* suffix : {"-wal", "-shm"}) {
                if (std::filesystem::exists(given + suffix)) moveFile(given + suffix, path_ + suffix);
            }
            moveFile(given, path_);
            syncFolder(path_);
            logInfo("server: the saved state in {} is moved to {}", given, path_);
            letGo(locks_, given);
        } else {
            earlierPath_ = given;
            earlier = true;
        }
    }
    const std::string journal = earlierPath_ + JOURNAL_SUFFIX;
    // An empty file beside a journal is what is left of an earlier version's file; alone it is damage.
    if (!earlier) {
        earlier = std::filesystem::exists(path_)
                      ? holdsJson(path_) || (std::filesystem::is_empty(path_) && std::filesystem::exists(journal))
                      : std::filesystem::exists(journal);
    }
    // The file itself is held, whatever name reaches it and whatever becomes of the lock beside it; one that is not
    // there yet is made now, and held from before it has its name.
    if (std::filesystem::exists(path_)) {
        fileLock_.emplace(holdFile(path_, path_));
    } else if (!earlier) {
        fileLock_.emplace(makeDatabase(path_));
    }
    if (earlier) {
        readEarlierState();
    } else {
        openToRead();
    }
}

SavedState::~SavedState() {
    // The file is closed before its lock is given up.
    begin_.reset();
    commit_.reset();
    sections_.clear();
    database_.reset();
}

StateLock::~StateLock() {
    if (file >= 0) ::close(file);
}

void letGo(std::vector<StateLock>& locks, const std::string& path) {
    std::filesystem::remove(path + LOCK_SUFFIX);
    locks.pop_back();
}

void ScratchFolder::clear() {
    if (path.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(std::exchange(path, {}), ignored);
}

void SavedState::openDatabase(bool mayMake) {
    if (mayMake && path_ != IN_MEMORY && !std::filesystem::exists(path_)) fileLock_.emplace(makeDatabase(path_));
    begin_.reset();
    commit_.reset();
    database_ = std::make_unique<Database>(path_, false);
    ++generation_;
    readyToWrite_ = false;
}

void SavedState::openToRead() {
    const auto refuse = [&](std::string_view why) { fail("the saved state in {} cannot be read: {}", path_, why); };
    if (std::filesystem::is_empty(path_)) refuse("the file is empty");
    // Whatever opens the file itself may change it, the first reader after a crash too: the records are read from
    // a copy of the file and its log, and the file is opened only once they are found sound.
    readCopy_.path = path_ + READING_SUFFIX;
    const std::string copy = readCopy_.path + "/state";
    const bool logged = std::filesystem::exists(path_ + "-wal");
    const auto needed = [&] {
        return std::filesystem::file_size(path_) + (logged ? std::filesystem::file_size(path_ + "-wal") : 0);
    };
    const auto tooLittleRoom = [&] {
        std::error_code error;
        const auto space = std::filesystem::space(folderOf(path_), error);
        return !error && space.available < needed();
    };
    const auto failForRoom = [&] {
        fail("cannot read the saved state in {}: the disk is full (the start reads it from a copy of {} bytes)", path_,
             needed());
    };
    if (tooLittleRoom()) failForRoom();
    try {
        std::filesystem::remove_all(readCopy_.path);
        std::filesystem::create_directory(readCopy_.path);
        std::filesystem::permissions(readCopy_.path, std::filesystem::perms::owner_all);
        std::filesystem::copy_file(path_, copy);
        if (logged) std::filesystem::copy_file(path_ + "-wal", copy + "-wal");
    } catch (const std::filesystem::filesystem_error& error) {
        // A copy that ran out of room may say so in other words.
        readCopy_.clear();
        if (isFull(error.code().value()) || tooLittleRoom()) failForRoom();
        fail("cannot read the saved state in {}: {}", path_, error.code().message());
    }
    database_ = std::make_unique<Database>(copy, false);
    ++generation_;
    Database& data = *database_;
    std::optional<std::string> fault = data.tryRun("SELECT count(*) FROM sqlite_schema");
    if (!fault) {
        try {
            const auto verdict = data.firstValue("PRAGMA integrity_check(1)");
            if (verdict != "ok") fault = verdict.value_or("");
        } catch (const Error&) {
            fault = data.lastError();
        }
    }
    if (fault) {
        // The check lists the faults that it finds under a heading; the first tells enough.
        if (fault->starts_with("***") && fault->find('\n') != std::string::npos) fault->erase(0, fault->find('\n') + 1);
        refuse(fmt::format("it is not a sound database ({})", fault->substr(0, fault->find('\n'))));
    }
    // A log holds pages, not whose they are: one beside another state's file would be taken into it.
    const std::uint32_t mark = markOf(path_);
    if (logged && mark != 0 && data.firstValue("PRAGMA user_version") != std::to_string(mark)) {
        refuse(fmt::format("its log {}-wal belongs to another database", path_));
    }
    checkTables();
}

void SavedState::checkTables() {
    Database& data = *database_;
    struct Object {
        std::string type, name, table;
        std::optional<std::string> definition;
    };
    std::vector<Object> objects;
    std::set<std::string> tables;
    Statement schema = data.prepare("SELECT type, name, tbl_name, sql FROM sqlite_schema");
    while (schema.step()) {
        const auto text = [&](int column) { return std::string(schema.text(column).value_or("")); };
        objects.push_back({text(0), text(1), text(2), schema.text(3) ? std::optional(text(3)) : std::nullopt});
        if (objects.back().type == "table") tables.insert(objects.back().name);
    }
    const auto refuse = [&](std::string_view why) { fail("the saved state in {} cannot be read: {}", path_, why); };
    // A state from before the list has none: its tables are the server's when they are made as it makes them.
    const bool listed = tables.contains(TABLES_TABLE);
    std::set<std::string> list;
    if (listed) {
        try {
            Statement rows = data.prepare(fmt::format("SELECT name FROM \"{}\"", TABLES_TABLE));
            while (rows.step()) list.emplace(rows.text(0).value_or(""));
        } catch (const Error&) {
            refuse(fmt::format("its table {} is not a list of tables", TABLES_TABLE));
        }
    }
    // Only a version before the list and the mark wrote a state without them, and it never wrote one of them alone: a
    // state that has lost its list, and with it whichever table, is not taken for one of those. A state that has
    // tables has its list, which the first commit to make one made with it.
    const bool marked = data.firstValue("PRAGMA user_version") != "0";
    if (marked && !listed && !tables.empty()) refuse(fmt::format("its table {} is gone", TABLES_TABLE));
    if (!marked && listed) refuse("its mark is gone");
    for (const Object& object : objects) {
        const std::string made = "CREATE TABLE " + tableDefinition(object.name, false);
        const std::string madeAsList = "CREATE TABLE " + tableDefinition(object.name, true);
        bool ours = false;
        if (object.type == "table") {
            // Each table exactly as the server makes it: another key, check or collation would refuse or merge what
            // the server writes.
            if (object.name == TABLES_TABLE) {
                ours = object.definition == "CREATE TABLE " + listDefinition();
            } else if (object.name == LEFT_OVER_TABLE) {
                ours = object.definition == "CREATE TABLE " + leftOverDefinition();
            } else {
                ours = object.definition == made || object.definition == madeAsList;
            }
            ours = ours && (!listed || object.name == TABLES_TABLE || list.contains(object.name));
        } else if (object.type == "index") {
            // The index of a table's key, which the database makes with it.
            ours = !object.definition && tables.contains(object.table) &&
                   object.name == fmt::format("sqlite_autoindex_{}_1", object.table);
        }
        if (!ours) refuse(fmt::format("the server did not make its {} {}", object.type, object.name));
    }
    for (const std::string& name : list) {
        if (!tables.contains(name)) refuse(fmt::format("its table {} is gone", name));
    }
}

void SavedState::openToWrite() {
    begin_.reset();
    commit_.reset();
    database_.reset();
    readCopy_.clear();
    openDatabase(false);
    // A state that a version before the list and the mark wrote gains them, now that it is found sound. Should that
    // fail, the next start tries again.
    Database& data = *database_;
    const bool marked = data.firstValue("PRAGMA user_version") != "0";
    const bool listed =
        data.firstValue(fmt::format("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = '{}'",
                                    TABLES_TABLE)) == "1";
    if (marked && listed) return;
    Database& ready = database();
    std::optional<std::string> problem = ready.tryRun("BEGIN IMMEDIATE");
    if (!problem && !marked) problem = ready.tryRun(fmt::format("PRAGMA user_version = {}", newMark()));
    if (!problem && !listed) {
        std::vector<std::string> names;
        Statement tables = ready.prepare("SELECT name FROM sqlite_schema WHERE type = 'table'");
        while (tables.step()) names.emplace_back(tables.text(0).value_or(""));
        problem = ready.tryRun("CREATE TABLE " + listDefinition());
        for (const std::string& name : names) {
            if (!problem) problem = listTable(ready, name);
        }
    }
    if (!problem) problem = ready.tryRun("COMMIT");
    if (problem) ready.tryRun("ROLLBACK");
}

Database& SavedState::database() {
    if (!database_) openDatabase(true);
    if (!readyToWrite_) {
        // Only now, as the file is to be written: a file refused at the start is left as it was.
        if (path_ != IN_MEMORY) {
            for (const char* suffix : {"", "-wal", "-shm"}) ::chmod((path_ + suffix).c_str(), OWNER_ONLY);
        }
        // Each commit reaches the disk before it returns; a crash keeps what was committed.
        // The log is taken into the file by `save`, away from the replies, rather than by the commit that fills it.
        // Another program that holds the write lock, such as the sqlite3 command in a transaction, is waited for a
        // little, and then the change is refused.
        database_->run("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA wal_autocheckpoint = 0");
        database_->waitForLocks(LOCK_WAIT_MILLISECONDS);
        begin_.emplace(*database_, "BEGIN IMMEDIATE");
        commit_.emplace(*database_, "COMMIT");
        readyToWrite_ = true;
    }
    return *database_;
}
}  // namespace reef::server
