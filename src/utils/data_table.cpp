#include "utils/data_table.h"

#include "engine/base/error.h"

namespace reef {
namespace {

template <typename Map, typename Key>
std::optional<std::size_t> lookUp(const Map& positions, Key key) {
    const auto found = positions.find(key);
    return found == positions.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

Json TableIndex::indexRows(std::string_view text) {
    if (text.empty()) fail("the table {} is missing", name_);
    std::string problem;
    const auto file = Json::parse(text, &problem);
    if (!file) fail("the table {} is not JSON: {}", name_, problem);

    const bool numbered = file->isArray();
    const Json& rows = numbered ? *file : (*file)["rows"];
    if (!rows.isArray()) fail("the table {} has no list of rows", name_);

    const std::string column = (*file)["key"].asString();
    for (std::size_t i = 0; i < rows.size(); ++i) addKey(numbered ? Json(i + 1) : rows[i][column], i);
    return rows;
}

void TableIndex::addKey(const Json& key, std::size_t position) {
    if (!key.isInteger() && !key.isString()) fail("row {} of the table {} has no key", position + 1, name_);
    const bool added = key.isInteger() ? byNumber_.emplace(key.asInt64(), position).second
                                       : byText_.emplace(key.asString(), position).second;
    if (!added) fail("the table {} has the key {} twice", name_, key.dump());
}

std::optional<std::size_t> TableIndex::position(std::int64_t key) const {
    return lookUp(byNumber_, key);
}

std::optional<std::size_t> TableIndex::position(std::string_view key) const {
    return lookUp(byText_, key);
}

void TableIndex::failMissing(const Json& key) const {
    fail("the table {} has no row {}", name_, key.dump());
}

}  // namespace reef
