#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace reef::server {

class Statement;

/// A connection to a database file, closed with its end. Every call that fails throws, naming the file and what the
/// database said; `tryRun` is for the writes whose failure is a result, not an error.
class Database {
public:
    /// Makes the file where there is none, unless `mayMake` is false; then a missing file fails.
    Database(std::string path, bool mayMake);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Runs statements that take no values and give no rows.
    void run(std::string_view sql);
    /// The same, giving what the database said when it failed.
    std::optional<std::string> tryRun(std::string_view sql);
    Statement prepare(std::string_view sql);
    /// The first column of the first row, for a pragma or a count; empty when there is no row.
    std::optional<std::string> firstValue(std::string_view sql);

    /// How long a statement waits for another connection's lock before it fails.
    void waitForLocks(int milliseconds);

    const std::string& path() const { return path_; }
    /// What the database said of its last failure.
    std::string lastError() const;

private:
    friend class Statement;
    std::string path_;
    sqlite3* handle_ = nullptr;
};

/// A prepared statement. Values are bound by position, from 1; `step` gives each row until there is none.
class Statement {
public:
    Statement(Database& database, std::string_view sql);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement& operator=(Statement&&) = delete;

    Statement& bind(int position, std::string_view text);
    Statement& bind(int position, std::int64_t number);
    /// True while there is a row to read; false at the end. A failure throws.
    bool step();
    /// Runs it to its end, giving what the database said when it failed.
    std::optional<std::string> tryRun();
    /// Ready to bind and run again.
    void reset();

    /// Null for a column that holds no text: NULL, or a number.
    std::optional<std::string_view> text(int column) const;
    std::int64_t number(int column) const;
    bool isText(int column) const;
    bool isWhole(int column) const;

private:
    Database& database_;
    sqlite3_stmt* handle_ = nullptr;
};

}  // namespace reef::server
