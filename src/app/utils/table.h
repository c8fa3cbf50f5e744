#pragma once

#include <string>
#include <string_view>

#include "app/utils/pkg_mgr.h"
#include "utils/data_table.h"

namespace reef {

/// The text of "config/NAME.json" from the search paths; empty when there is no such file.
std::string readConfigFile(std::string_view name);

template <typename Row>
Table<Row> readTable(std::string_view name) {
    return {name, readConfigFile(name)};
}

/// The data table of that name, read on first use. Without a row type the rows are plain JSON.
template <typename Row = Json>
const Table<Row>& _CONFIG(std::string_view name) {
    return pkgMgr().load<Table<Row>, readTable<Row>>(name);
}

/// The data table that the row type names:
///
///     struct FishRow {
///         static constexpr std::string_view TABLE = "fish";
///         static FishRow fromJson(const Json& row);  // text columns go through _LANG here
///     };
///     const FishRow& shark = _CONFIG<FishRow>().at(17);
template <typename Row>
const Table<Row>& _CONFIG() {
    return _CONFIG<Row>(Row::TABLE);
}

}  // namespace reef
