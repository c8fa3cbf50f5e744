#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "utils/json.h"

namespace reef::legacy {

/// A key of a stored table: an index from 1, or a name.
using ConfKey = std::variant<std::int64_t, std::string>;

/// A read-only store of tables that holds each value as JSON text, so that a value is decoded only when read.
class ConfStore {
public:
    virtual ~ConfStore() = default;
    /// The text of a key, or nothing.
    virtual std::optional<std::string> index(const ConfKey& key) const = 0;
    /// How many values stand under 1, 2, 3 ... without a gap.
    virtual std::int64_t len() const = 0;
    /// The key after `key`, the first without one; nothing at the end.
    virtual std::optional<ConfKey> nextKey(const std::optional<ConfKey>& key) const = 0;
};

/// The least store: texts in a map, in the map's order (indexes before names).
class TextMapStore : public ConfStore {
public:
    explicit TextMapStore(std::map<ConfKey, std::string> texts) : texts_(std::move(texts)) {}

    std::optional<std::string> index(const ConfKey& key) const override;
    std::int64_t len() const override;
    std::optional<ConfKey> nextKey(const std::optional<ConfKey>& key) const override;

private:
    std::map<ConfKey, std::string> texts_;
};

/// A table over a store that decodes each value on its first read and keeps it. What is written into it hides the
/// store's value of that key; the store is never written. A text that is no JSON reads as nothing: it is data, never
/// code.
class LazyTable {
public:
    explicit LazyTable(std::shared_ptr<const ConfStore> store) : store_(std::move(store)) {}

    /// Null for a key that neither the table nor the store has; the store is asked again next time.
    const Json* get(const ConfKey& key);
    void set(const ConfKey& key, Json value) { kept_[key] = std::move(value); }
    /// The store's length, whatever the table keeps.
    std::int64_t length() const { return store_->len(); }

    /// 1, 2, 3 ... until the first index that has no value: written ones are taken as they are, even past the store's
    /// length, and the store's are read.
    void forEachIndex(const std::function<void(std::int64_t index, const Json& value)>& visit);
    /// The store's key after `key` with its value, in the store's order; nothing at the end.
    std::optional<std::pair<ConfKey, const Json*>> next(const std::optional<ConfKey>& key);

    std::size_t keptCount() const { return kept_.size(); }

private:
    std::shared_ptr<const ConfStore> store_;
    std::map<ConfKey, Json> kept_;
};

/// A new lazy table over the store's table.
inline LazyTable box(std::shared_ptr<const ConfStore> store) {
    return LazyTable(std::move(store));
}

}  // namespace reef::legacy
