#include "server/saved_state.h"

#include <algorithm>
#include <cctype>

#include "engine/base/error.h"

namespace reef::server {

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

void SavedState::checkName(const std::string& section) {
    const bool plain = !section.empty() &&
                       std::ranges::all_of(section, [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
    if (!plain || section == LEFT_OVER_TABLE || section == TABLES_TABLE) fail("a section cannot be named {}", section);
}

void SavedState::addSection(const std::string& section, std::unique_ptr<Section> content) {
    if (!sections_.emplace(section, std::move(content)).second) fail("the section {} is kept twice", section);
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
