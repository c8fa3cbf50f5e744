#pragma once

// A part of saved_state.h, which includes it at its end: include that instead.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "server/database.h"

// The tables of the saved state: one for each section, and the list of them that the state itself keeps
// (saved_tables.cpp).

namespace reef::server {

/// The table of an earlier version's sections that no feature kept when it was taken in, by name.
constexpr const char* LEFT_OVER_TABLE = "earlierSections";
/// The list of the tables that the server made, kept in the state itself: a table that is gone is missed, and a later
/// version may add one.
constexpr const char* TABLES_TABLE = "keptTables";

/// The table of a section, as it is made and as the file then holds it.
std::string tableDefinition(std::string_view name, bool list);
std::string listDefinition();
std::string leftOverDefinition();
/// Makes the list of tables if there is none, and puts the table, named as a section is, into it, within the
/// transaction under way.
std::optional<std::string> listTable(Database& data, std::string_view name);

/// The statements of a section's table, made at its first write.
class SavedState::Table {
public:
    Table(SavedState& state, std::string name, Shape shape) : state_(state), name_(std::move(name)), shape_(shape) {}
    std::optional<std::string> put(std::string_view key, std::int64_t position, const std::string& item);
    std::optional<std::string> drop(std::string_view key);
    /// Of a list: every position from this one on.
    std::optional<std::string> dropFrom(std::int64_t position);
    /// For reading: key or position, then the item's text.
    Statement rows();
    bool exists();
    const std::string& name() const { return name_; }
    Shape shape() const { return shape_; }

private:
    std::optional<std::string> prepare();
    SavedState& state_;
    std::string name_;
    Shape shape_;
    std::optional<Statement> put_;
    std::optional<Statement> drop_;
    /// The `generation_` of the database that the statements were made for.
    std::uint64_t preparedFor_ = 0;
};

}  // namespace reef::server
