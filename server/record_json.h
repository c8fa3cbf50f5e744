#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <fmt/core.h>

#include "engine/base/strings.h"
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

/// A whole number's digits, added to the end of `text`.
inline void appendWhole(std::string& text, std::int64_t value) {
    std::array<char, 24> digits;  // NOLINT: filled before it is read
    text.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr);
}

/// The same JSON as text, `recordJson(value).dump()`, added to the end of `text` without the tree between: a commit
/// writes every changed record so.
template <class T>
void appendRecordJson(std::string& text, const T& value) {
    if constexpr (Record<T>) {
        char separator = '{';
        T::forEachField(value, [&](std::string_view name, const auto& field) {
            text += std::exchange(separator, ',');
            Json::quote(name, text);
            text += ':';
            appendRecordJson(text, field);
        });
        text += separator == '{' ? "{}" : "}";
    } else if constexpr (RecordMap<T>) {
        char separator = '{';
        for (const auto& [key, item] : value) {
            text += std::exchange(separator, ',');
            using Key = std::remove_cvref_t<decltype(key)>;
            if constexpr (std::is_same_v<Key, std::string>) {
                Json::quote(key, text);
            } else if constexpr (std::is_integral_v<Key> || std::is_enum_v<Key>) {
                text += '"';
                appendWhole(text, static_cast<std::int64_t>(key));
                text += '"';
            } else {
                Json::quote(recordJson(key).asString(), text);
            }
            text += ':';
            appendRecordJson(text, item);
        }
        text += separator == '{' ? "{}" : "}";
    } else if constexpr (RecordList<T>) {
        char separator = '[';
        for (const typename T::value_type& item : value) {
            text += std::exchange(separator, ',');
            appendRecordJson(text, item);
        }
        text += separator == '[' ? "[]" : "]";
    } else if constexpr (OptionalRecord<T>) {
        if (value) {
            appendRecordJson(text, *value);
        } else {
            text += "null";
        }
    } else if constexpr (std::is_same_v<T, bool>) {
        text += value ? "true" : "false";
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        appendWhole(text, static_cast<std::int64_t>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        Json::quote(value, text);
    } else if constexpr (std::is_same_v<T, Json>) {
        value.dumpTo(text);
    } else {
        recordJson(value).dumpTo(text);
    }
}

/// The type whose values an integral type or an enumeration holds.
template <class T>
struct WholeOf {
    using type = T;
};
template <class T>
requires std::is_enum_v<T>
struct WholeOf<T> {
    using type = std::underlying_type_t<T>;
};

/// Where a JSON is not of the type that it is read into: the field's path below the JSON read, such as
/// ".100001.gold" (empty for the JSON itself), and what it should have been.
struct WrongField {
    std::string path;
    std::string_view expected;
};

/// The reverse. What the JSON lacks keeps its value, so a record can gain fields without spoiling saved ones.
template <class T>
void readRecord(const Json& json, T& value) {
    if (json.isNull()) return;
    if constexpr (Record<T>) {
        T::forEachField(value, [&](std::string_view name, auto& field) { readRecord(json[name], field); });
    } else if constexpr (RecordMap<T>) {
        value.clear();
        auto item = json.begin();  // The values, in the order of the names: no lookup of each, which is slow.
        for (const std::string& key : json.names()) readRecord(*item++, value[Json(key).as<typename T::key_type>()]);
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

/// The most that an amount of the game (gold, cards, a count) may be: two of them always add up within 64 bits.
constexpr std::int64_t MOST_AMOUNT = INT64_MAX / 2;
static_assert(MOST_AMOUNT == 4'611'686'018'427'387'903, "the bound as a refusal names it");

/// How strictly a saved record is read. An earlier version's JSON is read as that version read it; a row of the
/// database is read only as this server writes it: with every field but the optional ones, an item whose key field
/// holds its key, and amounts within their bounds. A field that a record gains is optional, so that the rows written
/// before it are still read.
enum class SavedBy { earlierVersion, database };

/// A record may name the field that holds the key that it is kept under in a map, as
/// `static constexpr std::string_view KEY_FIELD = "id";`. Whether the item holds that key, if it names one.
template <class Item, class Key>
bool holdsItsKey(const Item& item, const Key& key) {
    bool holds = true;
    if constexpr (Record<Item> && requires { Item::KEY_FIELD; }) {
        Item::forEachField(item, [&](std::string_view name, const auto& field) {
            if (name == Item::KEY_FIELD) holds = recordJson(field) == recordJson(key);
        });
    }
    return holds;
}

/// A record may name its fields that hold amounts, as `static constexpr std::array AMOUNTS{"gold"};`. The first
/// of them that is below 0 or above `MOST_AMOUNT`, if any.
template <Record T>
std::optional<std::string_view> amountOutOfRange(const T& record) {
    std::optional<std::string_view> wrong;
    if constexpr (requires { T::AMOUNTS; }) {
        T::forEachField(record, [&](std::string_view name, const auto& field) {
            using Field = std::remove_cvref_t<decltype(field)>;
            if constexpr (std::is_integral_v<Field> && !std::is_same_v<Field, bool>) {
                const bool amount = std::ranges::find(T::AMOUNTS, name) != T::AMOUNTS.end();
                if (!wrong && amount && (std::cmp_less(field, 0) || std::cmp_greater(field, MOST_AMOUNT))) {
                    wrong = name;
                }
            }
        });
    }
    return wrong;
}

/// A record may bound other values of its own, as `static std::optional<WrongField> outOfBounds(const T&)`, which gives
/// the first field out of bounds, if any.
/// The first field of the record itself, not of what it holds, that breaks the rules of what the database may hold.
template <Record T>
std::optional<WrongField> brokenRule(const T& record) {
    if (const auto amount = amountOutOfRange(record)) {
        return WrongField{fmt::format(".{}", *amount), "an amount from 0 to 4611686018427387903"};
    }
    if constexpr (requires { T::outOfBounds(record); }) return T::outOfBounds(record);
    return std::nullopt;
}

/// The first field anywhere in a value that the database would not take back as the server wrote it: an amount out
/// of bounds, or a map's item that does not hold its key. A change that breaks them is never committed.
template <class T>
std::optional<WrongField> savedRecordFault(const T& value) {
    const auto within = [](const auto& name, std::optional<WrongField> inner) {
        if (inner) inner->path = fmt::format(".{}{}", name, inner->path);
        return inner;
    };
    if constexpr (Record<T>) {
        std::optional<WrongField> first;
        T::forEachField(value, [&](std::string_view name, const auto& field) {
            if (!first) first = within(name, savedRecordFault(field));
        });
        return first ? first : brokenRule(value);
    } else if constexpr (RecordMap<T>) {
        for (const auto& [key, item] : value) {
            const std::string name = recordJson(key).asString();
            if (auto inner = savedRecordFault(item)) return within(name, std::move(inner));
            if (!holdsItsKey(item, key)) return within(name, WrongField{{}, "a record that holds its own key"});
        }
    } else if constexpr (RecordList<T>) {
        std::size_t index = 0;
        for (const auto& item : value) {
            if (auto inner = savedRecordFault(item)) return within(index, std::move(inner));
            ++index;
        }
    } else if constexpr (OptionalRecord<T>) {
        if (value) return savedRecordFault(*value);
    }
    return std::nullopt;
}

/// The same for a record that the server wrote itself, which is read only as it was written: a field of the wrong
/// type, such as a text where a number belongs or an array where a map does, is not read. The first one met is given
/// back, and what was read before it stays read.
template <class T>
std::optional<WrongField> readSavedRecord(const Json& json, T& value, SavedBy by = SavedBy::earlierVersion) {
    const auto wrong = [](std::string_view expected) { return std::optional(WrongField{{}, expected}); };
    const auto within = [](std::string_view name, std::optional<WrongField> inner) {
        if (inner) inner->path = fmt::format(".{}{}", name, inner->path);
        return inner;
    };
    if (json.isNull()) {
        // What the database holds was written whole: only an optional field or a JSON field may be null.
        if (by == SavedBy::database && !OptionalRecord<T> && !std::is_same_v<T, Json>) return wrong("there");
        return std::nullopt;
    }
    if constexpr (Record<T>) {
        if (!json.isObject()) return wrong("an object");
        std::optional<WrongField> first;
        T::forEachField(value, [&](std::string_view name, auto& field) {
            if (!first) first = within(name, readSavedRecord(json[name], field, by));
        });
        if (first || by != SavedBy::database) return first;
        return brokenRule(value);
    } else if constexpr (RecordMap<T>) {
        using Key = typename T::key_type;
        if (!json.isObject()) return wrong("an object");
        value.clear();
        auto item = json.begin();  // The values, in the order of the names.
        for (const std::string& name : json.names()) {
            const Json& saved = *item++;
            Key key{};
            if constexpr (std::is_integral_v<Key>) {
                const auto number = parseNumber<Key>(name);
                if (!number) return within(name, wrong("a whole number as its key"));
                key = *number;
            } else {
                key = Json(name).as<Key>();
            }
            auto& read = value[key];
            if (auto inner = readSavedRecord(saved, read, by)) return within(name, std::move(inner));
            if (by == SavedBy::database && !holdsItsKey(read, key)) {
                return within(name, wrong("a record that holds its own key"));
            }
        }
        return std::nullopt;
    } else if constexpr (RecordList<T>) {
        if (!json.isArray()) return wrong("an array");
        value.clear();
        std::size_t index = 0;
        for (const Json& saved : json) {
            typename T::value_type item{};
            if (auto inner = readSavedRecord(saved, item, by)) return within(std::to_string(index), std::move(inner));
            value.insert(value.end(), std::move(item));
            ++index;
        }
        return std::nullopt;
    } else if constexpr (OptionalRecord<T>) {
        return readSavedRecord(json, value.emplace(), by);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.isBool()) return wrong("true or false");
        value = json.asBool();
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        using Whole = typename WholeOf<T>::type;
        const double number = json.asDouble();
        const bool whole = json.isInteger() || (json.isNumber() && number == std::trunc(number) &&
                                                std::abs(number) < static_cast<double>(INT64_MAX));
        if (!whole || !std::in_range<Whole>(json.asInt64())) return wrong("a whole number");
        value = static_cast<T>(json.asInt64());
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.isNumber()) return wrong("a number");
        value = static_cast<T>(json.asDouble());
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.isString()) return wrong("a text");
        value = json.asString();
    } else {
        value = json.as<T>();
    }
    return std::nullopt;
}

/// Whether two values that `recordJson` can write are the same, without writing them.
template <class T>
bool sameRecord(const T& a, const T& b) {
    if constexpr (Record<T>) {
        // The fields of `b` in the order of their visit, which is the same for `a`.
        constexpr std::size_t MOST_FIELDS = 64;
        std::array<const void*, MOST_FIELDS> fieldsOfB;  // NOLINT: filled before it is read
        std::size_t count = 0;
        T::forEachField(b, [&](std::string_view, const auto& field) { fieldsOfB.at(count++) = &field; });
        bool same = true;
        std::size_t index = 0;
        T::forEachField(a, [&](std::string_view, const auto& field) {
            using Field = std::remove_cvref_t<decltype(field)>;
            same = same && sameRecord(field, *static_cast<const Field*>(fieldsOfB[index]));
            ++index;
        });
        return same;
    } else if constexpr (RecordMap<T>) {
        return std::ranges::equal(
            a, b, [](const auto& x, const auto& y) { return x.first == y.first && sameRecord(x.second, y.second); });
    } else if constexpr (RecordList<T>) {
        return std::ranges::equal(a, b, [](const auto& x, const auto& y) { return sameRecord(x, y); });
    } else if constexpr (OptionalRecord<T>) {
        return a.has_value() == b.has_value() && (!a || sameRecord(*a, *b));
    } else {
        return a == b;
    }
}

}  // namespace reef::server
