/*
 * Wraps an SQLite connection and its prepared statements in objects that release them. SQL without
 * parameters runs directly through the database; a `Statement` is bound, stepped row by row and
 * reset before its next use. Failures end in `fail` with the path and SQLite's message, except in
 * the two `tryRun` methods, which return the message instead.
 */
#include "server/database.h"

#include <sqlite3.h>

#include <utility>

#include "engine/base/error.h"

namespace reef::server {

Database::Database(std::string path, bool mayMake) : path_(std::move(path)) {
    // Without the create flag a missing file is an error. `NOMUTEX` leaves out the connection's
    // lock, so two threads must not use it at the same time.
    const int flags = SQLITE_OPEN_READWRITE | (mayMake ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path_.c_str(), &handle_, flags, nullptr) != SQLITE_OK) {
        // SQLite usually supplies a handle even when opening fails. Its message must be copied
        // before the close, and the close is needed here because the destructor does not run for a
        // failed constructor.
        const std::string reason = handle_ ? sqlite3_errmsg(handle_) : "out of memory";
        sqlite3_close(handle_);
        fail("cannot open the database {}: {}", path_, reason);
    }
    sqlite3_extended_result_codes(handle_, 1);
}

Database::~Database() {
    // With statements still unfinalized, `sqlite3_close_v2` puts off the release until the last of
    // them is gone.
    sqlite3_close_v2(handle_);
}

void Database::run(std::string_view sql) {
    if (const auto problem = tryRun(sql)) fail("the database {} failed: {}", path_, *problem);
}

std::optional<std::string> Database::tryRun(std::string_view sql) {
    char* message = nullptr;
    // `sqlite3_exec` needs a terminating zero, which a `string_view` does not promise. It may run
    // several statements; it stops at the first failure, and earlier ones are not undone by that.
    const std::string statements(sql);
    if (sqlite3_exec(handle_, statements.c_str(), nullptr, nullptr, &message) == SQLITE_OK) return std::nullopt;
    std::string reason = message ? message : lastError();
    sqlite3_free(message);
    return reason;
}

Statement Database::prepare(std::string_view sql) {
    return {*this, sql};
}

// Gives nothing when there is no row, but an empty string when the value is NULL, a real or a
// blob.
std::optional<std::string> Database::firstValue(std::string_view sql) {
    Statement statement(*this, sql);
    if (!statement.step()) return std::nullopt;
    if (statement.isWhole(0)) return std::to_string(statement.number(0));
    return std::string(statement.text(0).value_or(""));
}

void Database::waitForLocks(int milliseconds) {
    sqlite3_busy_timeout(handle_, milliseconds);
}

std::string Database::lastError() const {
    return sqlite3_errmsg(handle_);
}

Statement::Statement(Database& database, std::string_view sql) : database_(database) {
    // Only the first statement in `sql` is compiled, since the tail pointer is null.
    if (sqlite3_prepare_v2(database_.handle_, sql.data(), static_cast<int>(sql.size()), &handle_, nullptr) !=
        SQLITE_OK) {
        fail("the database {} cannot take \"{}\": {}", database_.path_, sql, database_.lastError());
    }
}

Statement::~Statement() {
    sqlite3_finalize(handle_);
}

// The source keeps a null handle, which `sqlite3_finalize` ignores, so the statement is finalized
// once.
Statement::Statement(Statement&& other) noexcept
    : database_(other.database_), handle_(std::exchange(other.handle_, nullptr)) {}

Statement& Statement::bind(int position, std::string_view text) {
    // Positions count from 1. `SQLITE_TRANSIENT` makes SQLite copy the text, so the caller's
    // buffer may go away afterwards.
    if (sqlite3_bind_text(handle_, position, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK) {
        fail("the database {} cannot take a value: {}", database_.path_, database_.lastError());
    }
    return *this;
}

Statement& Statement::bind(int position, std::int64_t number) {
    if (sqlite3_bind_int64(handle_, position, number) != SQLITE_OK) {
        fail("the database {} cannot take a value: {}", database_.path_, database_.lastError());
    }
    return *this;
}

bool Statement::step() {
    const int result = sqlite3_step(handle_);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    const std::string reason = database_.lastError();
    sqlite3_reset(handle_);
    fail("the database {} failed: {}", database_.path_, reason);
}

std::optional<std::string> Statement::tryRun() {
    // Steps past any rows to the end, then resets but keeps the bindings, unlike `reset`, after
    // which parameters are NULL.
    int result = SQLITE_ROW;
    while (result == SQLITE_ROW) result = sqlite3_step(handle_);
    std::optional<std::string> problem;
    if (result != SQLITE_DONE) problem = database_.lastError();
    sqlite3_reset(handle_);
    return problem;
}

void Statement::reset() {
    sqlite3_reset(handle_);
    sqlite3_clear_bindings(handle_);
}

// Columns count from 0. The view points into SQLite's memory and ends with the next step, reset or
// finalize.
std::optional<std::string_view> Statement::text(int column) const {
    if (sqlite3_column_type(handle_, column) != SQLITE_TEXT) return std::nullopt;
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(handle_, column));
    return std::string_view(bytes, static_cast<std::size_t>(sqlite3_column_bytes(handle_, column)));
}

// SQLite converts other types here, and NULL reads as 0; `isWhole` tells a stored 0 apart.
std::int64_t Statement::number(int column) const {
    return sqlite3_column_int64(handle_, column);
}

bool Statement::isText(int column) const {
    return sqlite3_column_type(handle_, column) == SQLITE_TEXT;
}

bool Statement::isWhole(int column) const {
    return sqlite3_column_type(handle_, column) == SQLITE_INTEGER;
}

}  // namespace reef::server
