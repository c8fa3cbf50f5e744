#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "utils/json.h"

namespace reef {

/// The part of a table that does not depend on its row type: its name, and which row each key stands for.
class TableIndex {
protected:
    explicit TableIndex(std::string_view name) : name_(name) {}

    /// Reads the file's text, indexes its rows and gives them. A malformed file or a repeated key is an error.
    Json indexRows(std::string_view text);
    std::optional<std::size_t> position(std::int64_t key) const;
    std::optional<std::size_t> position(std::string_view key) const;
    [[noreturn]] void failMissing(const Json& key) const;

private:
    void addKey(const Json& key, std::size_t position);

    std::string name_;
    std::map<std::int64_t, std::size_t> byNumber_;
    std::map<std::string, std::size_t, std::less<>> byText_;
};

/// The rows of one data table, in file order, with lookup by key. The file is JSON with one row a line, in one of two
/// forms: a bare list `[row, row]`, whose keys are the row numbers from 1, or `{"key": "id", "rows": [row, row]}`,
/// whose keys are the named column's whole numbers or texts. `Row` is `Json`, or has `static Row fromJson(const
/// Json&)`.
template <typename Row>
class Table : TableIndex {
public:
    /// `name` is only for error messages.
    Table(std::string_view name, std::string_view text)
        : TableIndex(name), rows_(indexRows(text).template as<std::vector<Row>>()) {}

    /// Null when there is no such row: use this for keys that come from a peer.
    const Row* find(std::int64_t key) const { return rowAt(position(key)); }
    const Row* find(std::string_view key) const { return rowAt(position(key)); }

    /// A missing row is an error that names the table and the key.
    const Row& at(std::int64_t key) const { return required(key); }
    const Row& at(std::string_view key) const { return required(key); }

    const std::vector<Row>& rows() const { return rows_; }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }
    std::size_t size() const { return rows_.size(); }

private:
    const Row* rowAt(std::optional<std::size_t> index) const { return index ? &rows_[*index] : nullptr; }

    template <typename Key>
    const Row& required(Key key) const {
        const Row* row = find(key);
        if (!row) failMissing(key);
        return *row;
    }

    std::vector<Row> rows_;
};

}  // namespace reef
