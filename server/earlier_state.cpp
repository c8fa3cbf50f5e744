#include "server/earlier_state.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/system/files.h"
#include "server/saved_state.h"
#include "server/state_file.h"

namespace reef::server {
namespace {

/// The member of an earlier version's file that names the last generation of the journal that it holds.
constexpr const char* FOLDED = "journalFolded";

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

/// Whether the file holds an earlier version's JSON, rather than a database or nothing.
bool holdsJson(const std::string& path) {
    const std::string text = readFile(path).value_or("");
    if (text.starts_with(DATABASE_HEADER)) return false;
    for (const char c : text) {
        if (!std::isspace(static_cast<unsigned char>(c))) return c == '{';
    }
    return false;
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
    fileLock_.emplace(holdFile(importing, path_));
    moveFile(importing, path_);
    syncFolder(path_);
    logInfo("server: the saved state in {} is taken into the database {}; the earlier files end in {}", earlierPath,
            path_, IMPORTED_SUFFIX);
    if (locks_.size() > 1) letGo(locks_, earlierPath);
    earlier_.reset();
    journalLines_.clear();
    openToWrite();
}
}  // namespace reef::server
