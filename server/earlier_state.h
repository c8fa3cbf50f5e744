#pragma once

#include <string>

// The import of the state that an earlier version kept as a JSON file with a journal (earlier_state.cpp).

namespace reef::server {

/// What an earlier version kept beside its JSON file: each change since the file was last written, a line each.
constexpr const char* JOURNAL_SUFFIX = ".journal";
/// Where an earlier version's files go once they are taken in, and where the database is made meanwhile.
constexpr const char* IMPORTED_SUFFIX = ".imported";
constexpr const char* IMPORTING_SUFFIX = ".importing";

/// Whether the file holds an earlier version's JSON, rather than a database or nothing.
bool holdsJson(const std::string& path);

}  // namespace reef::server
