#include "server/saved_state.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/system/files.h"

namespace reef::server {
namespace {

/// What an earlier version kept beside its JSON file: each change since the file was last written, a line each.
constexpr const char* JOURNAL_SUFFIX = ".journal";
/// Where an earlier version's files go once they are taken in, and where the database is made meanwhile.
constexpr const char* IMPORTED_SUFFIX = ".imported";
constexpr const char* IMPORTING_SUFFIX = ".importing";
/// The member of an earlier version's file that names the last generation of the journal that it holds.
constexpr const char* FOLDED = "journalFolded";
/// The table of an earlier version's sections that no feature kept when it was taken in, by name.
constexpr const char* LEFT_OVER_TABLE = "earlierSections";
/// The list of the tables that the server made, kept in the state itself: a table that is gone is missed, and a later
/// version may add one.
constexpr const char* TABLES_TABLE = "keptTables";
/// Held by the server that keeps the state, and naming its process.
constexpr const char* LOCK_SUFFIX = ".lock";
/// Where a new database is made, before it is one.
constexpr const char* MAKING_SUFFIX = ".making";
/// The folder of the copy that the records are read from at the start.
constexpr const char* READING_SUFFIX = ".reading";
constexpr std::string_view DATABASE_HEADER{"SQLite format 3\0", 16};
/// Where the file's header holds the mark that tells this state from any other, and its log's from theirs.
constexpr std::size_t MARK_OFFSET = 60;
constexpr const char* IN_MEMORY = ":memory:";
constexpr mode_t OWNER_ONLY = 0600;
/// How long a commit waits for another program's write lock: long enough for a quick transaction, short enough that
/// the players whom the server keeps waiting meanwhile hardly notice.
constexpr int LOCK_WAIT_MILLISECONDS = 200;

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

/// The table of a section, as it is made and as the file then holds it.
std::string tableDefinition(std::string_view name, bool list) {
    return list ? fmt::format("\"{}\" (position INTEGER PRIMARY KEY, item TEXT NOT NULL)", name)
                : fmt::format("\"{}\" (key TEXT PRIMARY KEY, item TEXT NOT NULL)", name);
}

std::string listDefinition() {
    return fmt::format("\"{}\" (name TEXT PRIMARY KEY)", TABLES_TABLE);
}

std::string leftOverDefinition() {
    return fmt::format("\"{}\" (section TEXT PRIMARY KEY, item TEXT NOT NULL)", LEFT_OVER_TABLE);
}

/// Makes the list of tables if there is none, and puts the table, named as a section is, into it, within the
/// transaction under way.
std::optional<std::string> listTable(Database& data, std::string_view name) {
    if (auto problem = data.tryRun(fmt::format("CREATE TABLE IF NOT EXISTS {}", listDefinition()))) return problem;
    // The name is bound, not written into the statement: an earlier store names its tables itself.
    Statement list(data, fmt::format("INSERT OR IGNORE INTO \"{}\" VALUES (?1)", TABLES_TABLE));
    return list.bind(1, name).tryRun();
}

/// A mark of its own for each new state, never 0, which the files of an earlier version hold.
std::uint32_t newMark() {
    std::random_device random;
    return std::uniform_int_distribution<std::uint32_t>(1, INT32_MAX)(random);
}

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

/// Holds the state's lock, which names this process, for as long as the descriptor that it gives is open: two
/// servers on one state would each write over what the other confirmed.
int holdAlone(const std::string& path) {
    const std::string lockPath = path + LOCK_SUFFIX;
    const int lock = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, OWNER_ONLY);
    if (lock < 0) fail("cannot keep the saved state in {}: {} ({})", path, std::strerror(errno), lockPath);
    if (::flock(lock, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(lock);
        if (error != EWOULDBLOCK)
            fail("cannot keep the saved state in {}: {} ({})", path, std::strerror(error), lockPath);
        std::string holder = readFile(lockPath).value_or("");
        holder = holder.substr(0, holder.find('\n'));
        fail("the saved state in {} is kept by another server, {}: one state is kept by one server at a time", path,
             holder.empty() ? std::string("still starting") : "process " + holder);
    }
    const std::string process = fmt::format("{}\n", ::getpid());
    if (::ftruncate(lock, 0) != 0 ||
        ::pwrite(lock, process.data(), process.size(), 0) != static_cast<ssize_t>(process.size())) {
        warn("cannot write the process into {}: {}", lockPath, std::strerror(errno));
    }
    return lock;
}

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
/// never an empty one, which would be damage.
void makeDatabase(const std::string& path) {
    const std::string making = path + MAKING_SUFFIX;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(making + suffix);
    makeOwnerOnly(making);
    Database(making, true).run(fmt::format("PRAGMA user_version = {}; PRAGMA journal_mode = WAL", newMark()));
    moveFile(making, path);
    syncFolder(path);
}

/// Whether the file holds an earlier version's JSON, rather than a database or nothing.
bool holdsJson(const std::string& path) {
    const std::string text = readFile(path).value_or("");
    if (text.starts_with(DATABASE_HEADER)) return false;
    for (const char c : text) {
        if (!std::isspace(static_cast<unsigned char>(c))) return c == '{';
    }
    return false;
}

/// An earlier version's journal, read strictly: each record is whole, or else it is the last and was torn by a
/// crash, never confirmed. The sections that it changes are worked on as maps and lists, and put back into the
/// document at the end, so that each record costs what it changes.
class EarlierJournal {
public:
    EarlierJournal(std::string path, Json& document, std::map<std::string, std::size_t>& lines)
        : path_(std::move(path)), document_(document), lines_(lines) {}

    /// Takes every record from generation `from` on. Without a file (`from` is 0) only a first start's records, of
    /// generation 1, may be there.
    void apply(std::int64_t from) {
        const auto text = readFile(path_);
        if (!text) fail("the journal {} cannot be read", path_);
        std::size_t start = 0;
        for (std::size_t end = 0; (end = text->find('\n', start)) != std::string::npos; start = end + 1) {
            ++line_;
            const auto record = Json::parse(std::string_view(*text).substr(start, end - start));
            if (!record || !record->isObject()) wrong("a whole record");
            const Json& generation = (*record)["generation"];
            if (!generation.isInteger() || generation.asInt64() < 1) wrong("a record with its generation");
            if (from == 0 && generation.asInt64() != 1) {
                fail("the journal {} goes on from a saved state that is not there", path_);
            }
            // The file names the generation that it took in last, but a file written while the journal was empty
            // named the one that came next as well: a record of it may be newer than the file. Taken again, a record
            // that the file holds only moves back what a batch left, which a crash may lose.
            if (generation.asInt64() < from) continue;
            const Json& changes = (*record)["changes"];
            if (!changes.isObject()) wrong("a record with its changes");
            for (const std::string& name : changes.names()) take(name, changes[name]);
        }
        if (start < text->size()) warn("the last record of {} is torn and left out", path_);
        putBack();
    }

private:
    [[noreturn]] void wrong(std::string_view expected) const {
        fail("the journal {} cannot be read: line {} should be {}", path_, line_, expected);
    }

    void take(const std::string& name, const Json& change) {
        lines_[name] = line_;
        if (!change.isObject()) wrong("a record whose changes are objects");
        if (change.has("whole")) {
            if (change.size() != 1) wrong("a record whose whole section comes alone");
            maps_.erase(name);
            lists_.erase(name);
            document_.set(name, change["whole"]);
        } else if (change.has("size")) {
            takeList(name, change);
        } else {
            takeMap(name, change);
        }
    }

    void takeList(const std::string& name, const Json& change) {
        const Json& size = change["size"];
        const Json& at = change["at"];
        if (maps_.contains(name)) wrong("a record that changes a list where there is one");
        auto [found, isNew] = lists_.try_emplace(name);
        std::vector<Json>& items = found->second;
        if (isNew) {
            const Json& before = document_[name];
            if (!before.isNull() && !before.isArray()) wrong("a record that changes a list where there is one");
            items.assign(before.begin(), before.end());
        }
        if (!at.isArray() || change.size() != 2) wrong("a record of a list's changed items and its size");
        // Every item beyond the old end is in the record, so the size can be no more than that.
        const std::size_t oldEnd = items.size();
        if (!size.isInteger() || size.asInt64() < 0 ||
            static_cast<std::uint64_t>(size.asInt64()) > oldEnd + at.size()) {
            wrong("a record whose list's size is a whole number no greater than its items allow");
        }
        const auto count = static_cast<std::size_t>(size.asInt64());
        std::vector<bool> given(count > oldEnd ? count - oldEnd : 0, false);
        items.resize(count);
        for (const Json& item : at) {
            if (!item.isArray() || item.size() != 2 || !item[0].isInteger() || item[0].asInt64() < 0 ||
                static_cast<std::uint64_t>(item[0].asInt64()) >= count || item[1].isNull()) {
                wrong("a record whose list's items are [position, item] within its size");
            }
            const auto index = static_cast<std::size_t>(item[0].asInt64());
            items[index] = item[1];
            if (index >= oldEnd) given[index - oldEnd] = true;
        }
        if (!std::ranges::all_of(given, std::identity{})) {
            wrong("a record that gives every item beyond the list's old end");
        }
    }

    void takeMap(const std::string& name, const Json& change) {
        const Json& set = change["set"];
        const Json& dropped = change["dropped"];
        if (!set.isObject() || !dropped.isArray() || change.size() != 2) wrong("a record of a map's set and dropped");
        if (lists_.contains(name)) wrong("a record that changes a map where there is one");
        auto [found, isNew] = maps_.try_emplace(name);
        std::map<std::string, Json>& section = found->second;
        if (isNew) {
            const Json& before = document_[name];
            if (!before.isNull() && !before.isObject()) wrong("a record that changes a map where there is one");
            auto item = before.begin();  // An object's values, in the order of its names.
            for (const std::string& key : before.names()) section.emplace(key, *item++);
        }
        for (const std::string& key : set.names()) {
            if (set[key].isNull()) wrong("a record whose items are not null");
            section.insert_or_assign(key, set[key]);
            lines_[name + "." + key] = line_;
        }
        for (const Json& key : dropped) {
            if (!key.isString()) wrong("a record whose dropped keys are texts");
            section.erase(key.asString());
        }
    }

    /// The sections as the document holds them, each made once.
    void putBack() {
        for (auto& [name, items] : lists_) document_.set(name, Json::array(std::move(items)));
        for (const auto& [name, items] : maps_) {
            // An object of many members is made fastest from its text.
            std::string text = "{";
            for (const auto& [key, item] : items) {
                if (text.size() > 1) text += ',';
                text += Json(key).dump() + ':' + item.dump();
            }
            document_.set(name, Json::parse(text + '}').value());
        }
        lists_.clear();
        maps_.clear();
    }

    std::string path_;
    Json& document_;
    std::map<std::string, std::size_t>& lines_;
    std::map<std::string, std::map<std::string, Json>> maps_;
    std::map<std::string, std::vector<Json>> lists_;
    std::size_t line_ = 0;
};

}  // namespace

SavedState::SavedState(std::string path, std::string earlierPath) : path_(std::move(path)) {
    if (path_.empty()) {
        // Tests keep even this in a database of memory, to find what changes unnoted.
        if (checksEveryChange) path_ = IN_MEMORY;
        return;
    }
    path_ = std::filesystem::absolute(path_);
    checkPlace(path_);
    locks_.emplace_back(holdAlone(path_));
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
        locks_.emplace_back(holdAlone(given));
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
    if (earlier) {
        readEarlierState();
    } else if (std::filesystem::exists(path_)) {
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

SavedState::Lock::~Lock() {
    if (file >= 0) ::close(file);
}

void SavedState::letGo(std::vector<Lock>& locks, const std::string& path) {
    std::filesystem::remove(path + LOCK_SUFFIX);
    locks.pop_back();
}

void SavedState::Scratch::clear() {
    if (path.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(std::exchange(path, {}), ignored);
}

void SavedState::checkName(const std::string& section) {
    const bool plain = !section.empty() &&
                       std::ranges::all_of(section, [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
    if (!plain || section == LEFT_OVER_TABLE || section == TABLES_TABLE) fail("a section cannot be named {}", section);
}

void SavedState::openDatabase(bool mayMake) {
    if (mayMake && path_ != IN_MEMORY && !std::filesystem::exists(path_)) makeDatabase(path_);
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
    try {
        std::filesystem::remove_all(readCopy_.path);
        std::filesystem::create_directory(readCopy_.path);
        std::filesystem::permissions(readCopy_.path, std::filesystem::perms::owner_all);
        std::filesystem::copy_file(path_, copy);
        if (logged) std::filesystem::copy_file(path_ + "-wal", copy + "-wal");
    } catch (const std::filesystem::filesystem_error& error) {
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
    for (const Object& object : objects) {
        const std::string made = "CREATE TABLE " + tableDefinition(object.name, false);
        const std::string madeAsList = "CREATE TABLE " + tableDefinition(object.name, true);
        bool ours = false;
        if (object.type == "table") {
            if (object.name == TABLES_TABLE) {
                ours = object.definition == "CREATE TABLE " + listDefinition();
            } else if (listed) {
                ours = list.contains(object.name);
            } else {
                ours = object.definition == made || object.definition == madeAsList ||
                       (object.name == LEFT_OVER_TABLE && object.definition == "CREATE TABLE " + leftOverDefinition());
            }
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
        database_->run(
            fmt::format("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA wal_autocheckpoint = 0; "
                        "PRAGMA busy_timeout = {}",
                        LOCK_WAIT_MILLISECONDS));
        begin_.emplace(*database_, "BEGIN IMMEDIATE");
        commit_.emplace(*database_, "COMMIT");
        readyToWrite_ = true;
    }
    return *database_;
}

void SavedState::readEarlierState() {
    Json document = Json::object();
    std::int64_t from = 0;
    if (std::filesystem::exists(earlierPath_)) {
        auto read = Json::parse(readFile(earlierPath_).value_or(""));
        if (!read || !read->isObject()) fail("the saved state in {} cannot be read", earlierPath_);
        document = std::move(*read);
        const Json& folded = document[FOLDED];
        if (!folded.isNull() && !folded.isInteger()) failToRead(FOLDED, "a whole number");
        from = std::max<std::int64_t>(folded.asInt64(), 1);
    }
    if (const std::string journal = earlierPath_ + JOURNAL_SUFFIX; std::filesystem::exists(journal)) {
        EarlierJournal(journal, document, journalLines_).apply(from);
    }
    earlier_ = std::move(document);
}

void SavedState::failToRead(const std::string& field, std::string_view expected) const {
    std::optional<std::size_t> line;
    std::size_t longest = 0;
    for (const auto& [set, at] : journalLines_) {
        const bool within = field == set || (field.starts_with(set) && field[set.size()] == '.');
        if (within && set.size() >= longest) {
            longest = set.size();
            line = at;
        }
    }
    if (line) {
        fail("the saved state in {} cannot be read: {}, as line {} of the journal {}{} sets it, should be {}",
             earlierPath_, field, *line, earlierPath_, JOURNAL_SUFFIX, expected);
    }
    fail("the saved state in {} cannot be read: {} should be {}", earlier_ ? earlierPath_ : path_, field, expected);
}

void SavedState::addSection(const std::string& section, std::unique_ptr<Section> content) {
    if (!sections_.emplace(section, std::move(content)).second) fail("the section {} is kept twice", section);
}

std::optional<Json> SavedState::leftOver(const std::string& section) {
    if (!database_) return std::nullopt;
    Statement exists = database_->prepare("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?1");
    if (!exists.bind(1, std::string_view(LEFT_OVER_TABLE)).step()) return std::nullopt;
    Statement row = database_->prepare(fmt::format("SELECT item FROM \"{}\" WHERE section = ?1", LEFT_OVER_TABLE));
    if (!row.bind(1, section).step()) return std::nullopt;
    auto json = Json::parse(row.text(0).value_or(""));
    if (!json) failToRead(section, "JSON text");
    return json;
}

void SavedState::started() {
    if (!earlier_) {
        if (!readCopy_.path.empty()) openToWrite();
        return;
    }
    // The database is made beside the earlier file, which is set aside only once the database holds all of it.
    const std::string earlierPath = earlierPath_;
    const std::string importing = path_ + IMPORTING_SUFFIX;
    std::filesystem::remove(importing);
    {
        makeOwnerOnly(importing);
        begin_.reset();
        commit_.reset();
        database_ = std::make_unique<Database>(importing, true);
        ++generation_;
        readyToWrite_ = true;  // Written once and closed, it needs no log of its own.
        Database& data = *database_;
        data.run(fmt::format("PRAGMA user_version = {}", newMark()));
        data.run("BEGIN");
        data.run("CREATE TABLE " + leftOverDefinition());
        if (const auto problem = listTable(data, LEFT_OVER_TABLE)) fail("cannot write {}: {}", importing, *problem);
        Statement put = data.prepare(fmt::format("INSERT INTO \"{}\" VALUES (?1, ?2)", LEFT_OVER_TABLE));
        for (const std::string& name : earlier_->names()) {
            if (name == FOLDED || sections_.contains(name)) continue;
            put.bind(1, name).bind(2, (*earlier_)[name].dump());
            put.step();
            put.reset();
        }
        for (const auto& [name, section] : sections_) {
            section->collect();
            if (const auto problem = section->write()) fail("cannot write {}: {}", importing, *problem);
        }
        data.run("COMMIT");
        for (const auto& [name, section] : sections_) section->committed();
        database_.reset();
    }
    if (std::filesystem::exists(earlierPath)) moveFile(earlierPath, earlierPath + IMPORTED_SUFFIX);
    if (const std::string journal = earlierPath + JOURNAL_SUFFIX; std::filesystem::exists(journal)) {
        moveFile(journal, journal + IMPORTED_SUFFIX);
    }
    // A log beside a JSON file belongs to no database: it must not be taken for the new one's.
    for (const char* suffix : {"-wal", "-shm"}) std::filesystem::remove(path_ + suffix);
    moveFile(importing, path_);
    syncFolder(path_);
    logInfo("server: the saved state in {} is taken into the database {}; the earlier files end in {}", earlierPath,
            path_, IMPORTED_SUFFIX);
    if (locks_.size() > 1) letGo(locks_, earlierPath);
    earlier_.reset();
    journalLines_.clear();
    openToWrite();
}

SavedState::Outcome SavedState::commit(bool held) {
    // Until the start is over, what is read is all there is.
    if (path_.empty() || earlier_ || !readCopy_.path.empty()) return {};
    Outcome outcome;
    bool holds = false;
    for (auto& [name, section] : sections_) {
        outcome.own = section->collect() || outcome.own;
        holds = holds || section->holds();
    }
    // Nothing to write, as for a request that only reads: the database is not touched, so that neither a full disk
    // nor another program's lock can refuse it.
    if (!outcome.own && !(held && holds)) return outcome;
    Database& data = database();
    std::optional<std::string> problem = begin_->tryRun();
    for (auto& [name, section] : sections_) {
        if (problem) break;
        problem = section->write();
    }
    if (!problem) problem = commit_->tryRun();
    if (!problem) {
        for (auto& [name, section] : sections_) section->committed();
        wroteSinceSave_ = true;
        return outcome;
    }
    data.tryRun("ROLLBACK");
    // The rollback takes away the tables that the commit made, so every table's statements are made again.
    ++generation_;
    outcome.failed = true;
    failedSinceSave_ = true;
    lastProblem_ = *problem;
    if (!std::exchange(failing_, true)) {
        warn("cannot save {}: {}; changes are refused until it can be saved again", path_, *problem);
    }
    for (auto& [name, section] : sections_) section->undo();
    return outcome;
}

void SavedState::checkNoted() {
    if (!checksEveryChange || path_.empty() || earlier_) return;
    for (auto& [name, section] : sections_) {
        if (const auto key = section->unnoted()) {
            reportError(fmt::format("the change to {}.{} was not noted", name, *key), {});
        }
    }
}

void SavedState::saved(bool failed) {
    if (failing_ && !failed && wroteSinceSave_ && !failedSinceSave_) {
        failing_ = false;
        logInfo("server: {} is saved again, and changes are taken again", path_);
    }
    wroteSinceSave_ = false;
    failedSinceSave_ = false;
    // What the log holds reaches the file, and the log begins again from its start. This waits for nobody, and a
    // failure only leaves the log as it is, to be tried again.
    if (!failed && database_ && readyToWrite_) database_->tryRun("PRAGMA wal_checkpoint(PASSIVE)");
}

void SavedState::endTurn() {
    const bool saving = std::exchange(saving_, false);
    if (!saving && waiting_.empty()) {
        // A turn that tells nobody, as most runs of the timers: what it changed waits for the next commit, as a
        // batch's does, and is not taken for a change of the request that comes next.
        for (auto& [name, section] : sections_) section->holdNoted();
        return;
    }
    if (saving) {
        for (auto& [name, section] : sections_) section->hold();
    }
    // While saving fails, what batches left is tried again by the save alone, so that a request that only reads
    // waits for no lock and fails on no full disk.
    const Outcome outcome = commit(saving || !failing_);
    if (saving) saved(outcome.failed);
    checkNoted();
    if (waiting_.empty()) return;
    const bool isSaved = !(outcome.own && outcome.failed);
    // What these change in turn, as a reply that closes its connection does, is a turn of its own.
    const Turn next(*this);
    for (auto& tell : std::exchange(waiting_, {})) guarded([&] { tell(isSaved); });
}

SavedState::Turn::~Turn() {
    if (--state_.turns_ == 0) guarded([this] { state_.endTurn(); });
}

void SavedState::whenSaved(std::function<void(bool saved)> tell) {
    if (turns_ > 0) {
        waiting_.push_back(std::move(tell));
    } else {
        tell(saveChanges());
    }
}

bool SavedState::saveChanges() {
    if (turns_ > 0) fail("changes are saved at the end of the turn");
    const Outcome outcome = commit(!failing_);
    checkNoted();
    return !(outcome.own && outcome.failed);
}

SavedState::Batch::~Batch() {
    if (--state_.batching_ > 0 || state_.path_.empty()) return;
    for (auto& [name, section] : state_.sections_) section->hold();
}

SavedState::Claim::~Claim() {
    // What changed while it lived is the turn's, whatever batch ends later.
    if (!state_.path_.empty()) {
        for (auto& [name, section] : state_.sections_) section->collect();
    }
    state_.batching_ = batching_;
}

bool SavedState::save() {
    if (path_.empty()) return true;
    if (turns_ > 0) {
        saving_ = true;
        return !failing_;
    }
    // What batches changed is all that may wait; anything else was committed with its reply.
    for (auto& [name, section] : sections_) section->hold();
    const Outcome outcome = commit(true);
    saved(outcome.failed);
    checkNoted();
    return !outcome.failed;
}

bool SavedState::saveLast() {
    if (path_.empty()) return true;
    for (auto& [name, section] : sections_) section->changedWhole();
    for (auto& [name, section] : sections_) section->hold();
    if (commit(true).failed) return false;
    if (database_) database_->tryRun("PRAGMA wal_checkpoint(TRUNCATE)");
    return true;
}

void SavedState::limitToCurrentSize() {
    Database& data = database();
    const std::string pages = data.firstValue("PRAGMA page_count").value_or("1");
    data.run(fmt::format("PRAGMA max_page_count = {}", pages));
}

void SavedState::lift() {
    database().run("PRAGMA max_page_count = 4294967294");
}

bool SavedState::Table::exists() {
    if (!state_.database_) return false;
    Statement found = state_.database_->prepare("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?1");
    return found.bind(1, name_).step();
}

Statement SavedState::Table::rows() {
    const char* order =
        shape_ == Shape::list ? "position, item FROM \"{}\" ORDER BY position" : "key, item FROM \"{}\"";
    try {
        return state_.database_->prepare(fmt::format(fmt::runtime(std::string("SELECT ") + order), name_));
    } catch (const Error&) {
        state_.failToRead(name_,
                          shape_ == Shape::list ? "a table of positions and items" : "a table of keys and items");
    }
}

std::optional<std::string> SavedState::Table::prepare() {
    Database& data = state_.database();
    if (put_ && preparedFor_ == state_.generation_) return std::nullopt;
    put_.reset();
    drop_.reset();
    const bool list = shape_ == Shape::list;
    const std::string_view key = list ? "position" : "key";
    if (auto problem = data.tryRun("CREATE TABLE IF NOT EXISTS " + tableDefinition(name_, list))) return problem;
    if (auto problem = listTable(data, name_)) return problem;
    // A changed item is written where it stands, rather than dropped and added again under a new row number: that
    // would change three pages of the file, each written to the log and synced at every commit, instead of one.
    put_.emplace(data,
                 fmt::format("INSERT INTO \"{0}\" ({1}, item) VALUES (?1, ?2) ON CONFLICT ({1}) DO UPDATE SET item = "
                             "excluded.item",
                             name_, key));
    drop_.emplace(data, fmt::format("DELETE FROM \"{}\" WHERE {} {} ?1", name_, key, list ? ">=" : "="));
    preparedFor_ = state_.generation_;
    return std::nullopt;
}

std::optional<std::string> SavedState::Table::put(std::string_view key, std::int64_t position,
                                                  const std::string& item) {
    if (auto problem = prepare()) return problem;
    if (shape_ == Shape::list) {
        put_->bind(1, position);
    } else {
        put_->bind(1, key);
    }
    put_->bind(2, item);
    return put_->tryRun();
}

std::optional<std::string> SavedState::Table::drop(std::string_view key) {
    if (auto problem = prepare()) return problem;
    drop_->bind(1, key);
    return drop_->tryRun();
}

std::optional<std::string> SavedState::Table::dropFrom(std::int64_t position) {
    if (auto problem = prepare()) return problem;
    drop_->bind(1, position);
    return drop_->tryRun();
}

}  // namespace reef::server
