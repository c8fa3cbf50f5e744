/*
 * Keeps settings in a map in memory and writes them out as one JSON object. The constructor loads
 * them; after that each change updates the map first and then saves the whole of it. A failed save
 * leaves the unsaved mark standing, so the next set or remove tries again, even if it changes
 * nothing itself.
 */
#include "engine/system/key_value_store.h"

#include <nlohmann/json.hpp>

namespace reef {

KeyValueStore::KeyValueStore(Files& files, std::string path) : file_(files, std::move(path)) {
    file_.load([this](const std::string& text) { return parse(text); });
}

template <class T>
T KeyValueStore::get(const std::string& key, T fallback) const {
    const auto found = values_.find(key);
    // No conversion takes place: an integer 1 asked for as a boolean gives the fallback.
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

std::int64_t KeyValueStore::getInteger(const std::string& key, std::int64_t fallback) const {
    return get(key, fallback);
}

bool KeyValueStore::getBool(const std::string& key, bool fallback) const {
    return get(key, fallback);
}

std::string KeyValueStore::getString(const std::string& key, std::string fallback) const {
    return get(key, std::move(fallback));
}

bool KeyValueStore::set(const std::string& key, Value value) {
    // Variants compare by type as well as value, so replacing the integer 1 by true counts as a
    // change. Setting an equal value writes nothing.
    if (const auto old = values_.find(key); old == values_.end() || old->second != value) unsaved_ = true;
    values_.insert_or_assign(key, std::move(value));
    return save();
}

bool KeyValueStore::remove(const std::string& key) {
    if (values_.erase(key) > 0) unsaved_ = true;
    return save();
}

// All or nothing: a single fraction, null, list or nested object rejects the whole text, and
// `values_` is replaced only after the last entry has passed.
bool KeyValueStore::parse(const std::string& text) {
    const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) return false;
    std::map<std::string, Value> values;
    for (const auto& [key, value] : json.items()) {
        if (value.is_number_integer()) {
            values.emplace(key, value.get<std::int64_t>());
        } else if (value.is_boolean()) {
            values.emplace(key, value.get<bool>());
        } else if (value.is_string()) {
            values.emplace(key, value.get<std::string>());
        } else {
            return false;
        }
    }
    values_ = std::move(values);
    return true;
}

bool KeyValueStore::save() {
    if (!unsaved_) return true;
    auto json = nlohmann::json::object();
    for (const auto& entry : values_) std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    constexpr int INDENT = 2;
    // Without the `replace` handler, a string that is not valid UTF-8 would make `dump` throw.
    unsaved_ = !file_.save(json.dump(INDENT, ' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::replace));
    return !unsaved_;
}

}  // namespace reef
