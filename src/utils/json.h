#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace reef {

/// A JSON value that forgives: asking for a member that is not there gives null, and reading a value as a kind that it
/// is not gives the fallback. Web services are loose about shapes (a number may come as "12"), so a chain such as
/// `reply["list"][0]["id"].asInt()` is safe whatever arrived. Objects keep the order of their members.
class Json {
public:
    using Member = std::pair<std::string, Json>;

    Json() = default;
    /// A template, so that no pointer turns into a boolean unnoticed.
    template <std::same_as<bool> T>
    Json(T value) : kind_(Kind::Bool), integer_(value ? 1 : 0) {}
    template <std::integral T>
    requires(!std::is_same_v<T, bool>) Json(T value)
        : kind_(Kind::Integer), integer_(static_cast<std::int64_t>(value)) {}
    Json(double value) : kind_(Kind::Fraction), fraction_(value) {}
    Json(std::string value) : kind_(Kind::String), text_(std::move(value)) {}
    Json(std::string_view value) : Json(std::string(value)) {}
    Json(const char* value) : Json(std::string(value)) {}
    template <typename T>
    requires(!std::is_same_v<T, Json>) Json(const std::optional<T>& value) : Json(value ? Json(*value) : Json()) {}

    static Json array(std::vector<Json> items = {});
    static Json object(std::initializer_list<Member> members = {});

    /// Nothing when the text is not JSON or is nested absurdly deep; `problem` then says where.
    static std::optional<Json> parse(std::string_view text, std::string* problem = nullptr);
    /// Compact text. Bytes that are not UTF-8 are replaced.
    std::string dump() const;
    /// The same, added to the end of `text`.
    void dumpTo(std::string& text) const;
    /// A text as `dump` writes it, quoted, added to the end of `out`.
    static void quote(std::string_view text, std::string& out);

    bool isNull() const { return kind_ == Kind::Null; }
    bool isBool() const { return kind_ == Kind::Bool; }
    bool isNumber() const { return kind_ == Kind::Integer || kind_ == Kind::Fraction; }
    bool isInteger() const { return kind_ == Kind::Integer; }
    bool isString() const { return kind_ == Kind::String; }
    bool isArray() const { return kind_ == Kind::Array; }
    bool isObject() const { return kind_ == Kind::Object; }

    /// A number, or a text that spells one. Whole forms drop the fraction and fall back when out of range.
    int asInt(int fallback = 0) const;
    std::int64_t asInt64(std::int64_t fallback = 0) const;
    double asDouble(double fallback = 0) const;
    float asFloat(float fallback = 0) const { return static_cast<float>(asDouble(fallback)); }
    /// A text, or a number in decimal; the fallback for anything else.
    std::string asString(std::string_view fallback = {}) const;
    /// A boolean, or whether a number is other than 0.
    bool asBool(bool fallback = false) const;

    /// Reads a scalar, an enumeration, a `std::vector`, a `std::optional` (empty for null) or any type that has
    /// `static T fromJson(const Json&)`.
    template <typename T>
    T as() const;

    const Json& operator[](std::string_view name) const;
    const Json& operator[](std::size_t index) const;
    bool has(std::string_view name) const { return !(*this)[name].isNull(); }

    /// The items of an array or the values of an object; none for any other kind.
    std::vector<Json>::const_iterator begin() const { return items_.begin(); }
    std::vector<Json>::const_iterator end() const { return items_.end(); }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    /// An object's member names, in the order of its values.
    std::span<const std::string> names() const { return names_; }

    /// Adds or replaces a member; any other kind becomes an object first.
    Json& set(std::string_view name, Json value);
    /// Appends an item; any other kind becomes an array first.
    Json& push(Json item);

    /// Numbers compare by value, and the order of members does not count.
    bool operator==(const Json& other) const;

private:
    enum class Kind : std::uint8_t { Null, Bool, Integer, Fraction, String, Array, Object };
    class Builder;

    std::optional<std::int64_t> wholeNumber() const;
    std::optional<double> number() const;

    Kind kind_ = Kind::Null;
    std::int64_t integer_ = 0;
    double fraction_ = 0;
    std::string text_;
    std::vector<std::string> names_;
    std::vector<Json> items_;
};

template <typename T>
T Json::as() const {
    if constexpr (std::is_same_v<T, Json>) {
        return *this;
    } else if constexpr (std::is_same_v<T, bool>) {
        return asBool();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return asString();
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(asDouble());
    } else if constexpr (std::is_integral_v<T>) {
        const std::int64_t value = asInt64();
        return std::in_range<T>(value) ? static_cast<T>(value) : T{};
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(as<std::underlying_type_t<T>>());
    } else if constexpr (requires { T::fromJson(*this); }) {
        return T::fromJson(*this);
    } else if constexpr (std::is_same_v<T, std::optional<typename T::value_type>>) {
        return isNull() ? T{} : T{as<typename T::value_type>()};
    } else {
        T list;
        for (const Json& item : items_) list.push_back(item.as<typename T::value_type>());
        return list;
    }
}

}  // namespace reef
