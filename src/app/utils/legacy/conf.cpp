/*
 * Reads JSON texts from a store and decodes them on demand. `LazyTable` looks among its kept
 * values first, then asks the store, and keeps what it decodes. Walking by index takes in written
 * values, while `next` follows the store's keys alone.
 */
#include "app/utils/legacy/conf.h"

namespace reef::legacy {

std::optional<std::string> TextMapStore::index(const ConfKey& key) const {
    const auto found = texts_.find(key);
    return found != texts_.end() ? std::optional(found->second) : std::nullopt;
}

// Counts up to the first gap: keys 1, 2 and 4 give 2.
std::int64_t TextMapStore::len() const {
    std::int64_t length = 0;
    while (texts_.contains(ConfKey(length + 1))) ++length;
    return length;
}

std::optional<ConfKey> TextMapStore::nextKey(const std::optional<ConfKey>& key) const {
    // `upper_bound` finds the following key even if `key` itself is not in the map.
    const auto after = key ? texts_.upper_bound(*key) : texts_.begin();
    return after != texts_.end() ? std::optional(after->first) : std::nullopt;
}

const Json* LazyTable::get(const ConfKey& key) {
    if (const auto kept = kept_.find(key); kept != kept_.end()) return &kept->second;
    const auto text = store_->index(key);
    if (!text) return nullptr;
    auto value = Json::parse(*text);
    if (!value) return nullptr;
    // Map entries do not move on insertion, so the pointer outlives later reads. Writing the same
    // key changes the value it points to.
    return &kept_.emplace(key, std::move(*value)).first->second;
}

void LazyTable::forEachIndex(const std::function<void(std::int64_t index, const Json& value)>& visit) {
    for (std::int64_t index = 1;; ++index) {
        const auto kept = kept_.find(ConfKey(index));
        // The store's length matters only for an index that is not kept.
        if (kept == kept_.end() && store_->len() < index) return;
        const Json* value = kept != kept_.end() ? &kept->second : get(ConfKey(index));
        if (value == nullptr) return;
        visit(index, *value);
    }
}

std::optional<std::pair<ConfKey, const Json*>> LazyTable::next(const std::optional<ConfKey>& key) {
    auto after = store_->nextKey(key);
    if (!after) return std::nullopt;
    return std::pair(*after, get(*after));
}

}  // namespace reef::legacy
