#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "engine/system/store_file.h"

namespace reef {

/// Small settings that outlast the run: integers, booleans and strings by key. Every change is saved at once. A key
/// that is absent, or holds another type, reads as the fallback. Passwords belong in the `ProtectedStore`.
class KeyValueStore {
public:
    KeyValueStore(Files& files, std::string path);

    bool contains(const std::string& key) const { return values_.contains(key); }
    std::int64_t getInteger(const std::string& key, std::int64_t fallback = 0) const;
    bool getBool(const std::string& key, bool fallback = false) const;
    std::string getString(const std::string& key, std::string fallback = {}) const;

    /// False when the change could not be saved; it then still holds for this run.
    bool setInteger(const std::string& key, std::int64_t value) { return set(key, value); }
    bool setBool(const std::string& key, bool value) { return set(key, value); }
    bool setString(const std::string& key, std::string value) { return set(key, std::move(value)); }
    bool remove(const std::string& key);

private:
    using Value = std::variant<std::int64_t, bool, std::string>;

    template <class T>
    T get(const std::string& key, T fallback) const;
    bool set(const std::string& key, Value value);
    bool parse(const std::string& text);
    bool save();

    StoreFile file_;
    std::map<std::string, Value> values_;
    bool unsaved_ = false;
};

KeyValueStore& keyValueStore();

}  // namespace reef
