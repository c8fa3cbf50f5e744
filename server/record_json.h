#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "utils/json.h"

namespace reef::server {

/// A struct that lists its fields by name, as the message structs do:
///
///     static void forEachField(auto& self, auto&& visit) { visit("gold", self.gold); visit("guns", self.guns); }
template <class T>
concept Record = requires(T& record) {
    T::forEachField(record, [](std::string_view, auto&) {});
};

template <class T>
concept RecordMap = requires {
    typename T::mapped_type;
};

template <class T>
concept RecordList = !RecordMap<T> && !std::is_same_v<T, std::string> && requires(T & list) {
    list.insert(list.end(), typename T::value_type{});
};

template <class T>
concept OptionalRecord = std::is_same_v<T, std::optional<typename T::value_type>>;

/// The JSON of a number, enumeration, text, `Json` or record, or of any nesting of lists, sets, optionals and maps
/// (keyed by numbers or texts) of them.
template <class T>
Json recordJson(const T& value) {
    if constexpr (Record<T>) {
        Json object = Json::object();
        T::forEachField(value, [&](std::string_view name, const auto& field) { object.set(name, recordJson(field)); });
        return object;
    } else if constexpr (RecordMap<T>) {
        Json object = Json::object();
        for (const auto& [key, item] : value) object.set(recordJson(key).asString(), recordJson(item));
        return object;
    } else if constexpr (RecordList<T>) {
        Json array = Json::array();
        for (const typename T::value_type& item : value) array.push(recordJson(item));
        return array;
    } else if constexpr (OptionalRecord<T>) {
        return value ? recordJson(*value) : Json();
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int64_t>(value);
    } else {
        return value;
    }
}

/// The reverse. What the JSON lacks keeps its value, so a record can gain fields without spoiling saved ones.
template <class T>
void readRecord(const Json& json, T& value) {
    if (json.isNull()) return;
    if constexpr (Record<T>) {
        T::forEachField(value, [&](std::string_view name, auto& field) { readRecord(json[name], field); });
    } else if constexpr (RecordMap<T>) {
        value.clear();
        for (const std::string& key : json.names()) readRecord(json[key], value[Json(key).as<typename T::key_type>()]);
    } else if constexpr (RecordList<T>) {
        value.clear();
        for (const Json& saved : json) {
            typename T::value_type item{};
            readRecord(saved, item);
            value.insert(value.end(), std::move(item));
        }
    } else if constexpr (OptionalRecord<T>) {
        readRecord(json, value.emplace());
    } else {
        value = json.as<T>();
    }
}

}  // namespace reef::server
