/*
 * Turns JSON text into a tree of values and back. The nlohmann parser reports what it reads to a
 * builder, which keeps a stack of open containers and appends finished values to the innermost
 * one. Writing walks the tree recursively and appends to a single string. An object keeps its
 * names and values in two lists with matching indexes, on which lookup and writing rely. The
 * lenient readers of numbers and booleans share two conversions, one to a whole number and one to
 * a double.
 */
#include "utils/json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/strings.h"

namespace reef {
namespace {

/// Values are copied, compared and destroyed by recursion, so a peer must not choose how deep that goes.
constexpr std::size_t MAX_DEPTH = 64;

// The shared null that both lookups return on a miss, so that they can hand out a reference.
const Json& nullValue() {
    static const Json NULL_VALUE;
    return NULL_VALUE;
}

}  // namespace

/// Grows a value from the parser's reports.
class Json::Builder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json result;
    std::string problem = "nested too deep";

    bool null() override { return add({}); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(number_integer_t value) override { return add(value); }
    // The parser reports non-negative integers here. One too big for a signed 64-bit integer, such
    // as 9223372036854775808, is kept as a fraction, which may cost its low digits.
    bool number_unsigned(number_unsigned_t value) override {
        return std::in_range<std::int64_t>(value) ? add(value) : add(static_cast<double>(value));
    }
    bool number_float(number_float_t value, const string_t&) override { return add(value); }
    bool string(string_t& value) override { return add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(Json::object()); }
    bool start_array(std::size_t) override { return open(Json::array()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    // The name goes in first, and `add` then appends its value at the same index. A repeated name
    // is kept twice, and lookup finds the first.
    bool key(string_t& name) override {
        open_.back().names_.push_back(std::move(name));
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        problem = error.what();
        return false;
    }

private:
    bool add(Json value) {
        if (open_.empty()) {
            result = std::move(value);
        } else {
            open_.back().items_.push_back(std::move(value));
        }
        return true;
    }

    // Returning false stops the parser without a call to `parse_error`, so `problem` keeps its
    // initial text. 64 nested containers pass, the 65th is refused.
    bool open(Json container) {
        open_.push_back(std::move(container));
        return open_.size() <= MAX_DEPTH;
    }

    // The container leaves the stack before it is added, so that it lands in its parent, or in
    // `result` if it was the outermost.
    bool close() {
        Json container = std::move(open_.back());
        open_.pop_back();
        return add(std::move(container));
    }

    std::vector<Json> open_;
};

Json Json::array(std::vector<Json> items) {
    Json value;
    value.kind_ = Kind::Array;
    value.items_ = std::move(items);
    return value;
}

Json Json::object(std::initializer_list<Member> members) {
    Json value;
    value.kind_ = Kind::Object;
    for (const auto& [name, member] : members) value.set(name, member);
    return value;
}

std::optional<Json> Json::parse(std::string_view text, std::string* problem) {
    Builder builder;
    if (nlohmann::json::sax_parse(text, &builder)) return std::move(builder.result);
    if (problem) *problem = std::move(builder.problem);
    return std::nullopt;
}

std::string Json::dump() const {
    std::string text;
    dumpTo(text);
    return text;
}

void Json::dumpTo(std::string& text) const {
    switch (kind_) {
        case Kind::Null: text += "null"; return;
        case Kind::Bool: text += asBool() ? "true" : "false"; return;
        case Kind::Integer: {
            std::array<char, 24> digits;  // NOLINT: filled before it is read
            text.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), integer_).ptr);
            return;
        }
        // The library writes 2.0 as "2.0", which parses back as a fraction, and writes NaN and the
        // infinities as null.
        case Kind::Fraction: text += nlohmann::json(fraction_).dump(); return;
        case Kind::String: quote(text_, text); return;
        case Kind::Array:
        case Kind::Object: break;
    }
    text += isObject() ? '{' : '[';
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (i > 0) text += ',';
        if (isObject()) {
            quote(names_[i], text);
            text += ':';
        }
        items_[i].dumpTo(text);
    }
    text += isObject() ? '}' : ']';
}

void Json::quote(std::string_view text, std::string& out) {
    // Most texts are plain ASCII with nothing to escape; the rest have their escapes and their UTF-8 checked.
    const bool plain = std::ranges::all_of(text, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte < 0x80 && c != '"' && c != '\\';
    });
    if (!plain) {
        out += nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return;
    }
    out += '"';
    out += text;
    out += '"';
}

// A boolean gives nothing here, although it is stored in `integer_`, so reading true with `asInt`
// yields the fallback.
std::optional<double> Json::number() const {
    if (isInteger()) return static_cast<double>(integer_);
    if (isNumber()) return fraction_;
    const auto spelled = isString() ? parseNumber<double>(text_) : std::nullopt;
    return spelled && std::isfinite(*spelled) ? spelled : std::nullopt;
}

std::optional<std::int64_t> Json::wholeNumber() const {
    if (isInteger()) return integer_;
    // Tried before the way through a double, which would turn "9007199254740993" into
    // 9007199254740992.
    if (const auto exact = parseNumber<std::int64_t>(text_)) return exact;
    // The maximum rounds up to 2^63 as a double, so the strict comparison below admits only values
    // that the cast can hold. It also refuses NaN. A text "12.7" passes and is cut to 12.
    constexpr auto LIMIT = static_cast<double>(std::numeric_limits<std::int64_t>::max());
    const auto value = number();
    if (value && std::abs(*value) < LIMIT) return static_cast<std::int64_t>(*value);
    return std::nullopt;
}

int Json::asInt(int fallback) const {
    const std::int64_t value = asInt64(fallback);
    // A value beyond `int`, such as 3000000000, gives the fallback rather than wrapping round.
    return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

std::int64_t Json::asInt64(std::int64_t fallback) const {
    return wholeNumber().value_or(fallback);
}

double Json::asDouble(double fallback) const {
    return number().value_or(fallback);
}

std::string Json::asString(std::string_view fallback) const {
    if (isString()) return text_;
    if (isInteger()) return std::to_string(integer_);
    return isNumber() ? fmt::format("{}", fraction_) : std::string(fallback);
}

bool Json::asBool(bool fallback) const {
    if (isBool()) return integer_ != 0;
    // A text counts by the number it spells, so "0" is false, not true for being non-empty.
    const auto value = number();
    return value ? *value != 0 : fallback;
}

const Json& Json::operator[](std::string_view name) const {
    const auto found = std::ranges::find(names_, name);
    return found == names_.end() ? nullValue() : items_[static_cast<std::size_t>(found - names_.begin())];
}

const Json& Json::operator[](std::size_t index) const {
    // An object fills `items_` too, so without the check of the kind an index would reach its
    // member values.
    return isArray() && index < items_.size() ? items_[index] : nullValue();
}

Json& Json::set(std::string_view name, Json value) {
    // Whatever the value held before is dropped. A member replaced below keeps its place in the
    // order.
    if (!isObject()) *this = object();
    const auto found = std::ranges::find(names_, name);
    if (found != names_.end()) {
        items_[static_cast<std::size_t>(found - names_.begin())] = std::move(value);
    } else {
        names_.emplace_back(name);
        items_.push_back(std::move(value));
    }
    return *this;
}

Json& Json::push(Json item) {
    if (!isArray()) *this = array();
    items_.push_back(std::move(item));
    return *this;
}

bool Json::operator==(const Json& other) const {
    if (kind_ != other.kind_) return isNumber() && other.isNumber() && number() == other.number();
    // Fields that a kind does not use keep their defaults, so one comparison serves all kinds but
    // objects. Integers are compared exactly here; an integer and a fraction met as doubles above,
    // where 1 equals 1.0.
    if (!isObject()) {
        return integer_ == other.integer_ && fraction_ == other.fraction_ && text_ == other.text_ &&
               items_ == other.items_;
    }
    return size() == other.size() &&
           std::ranges::all_of(names_, [&](const std::string& name) { return (*this)[name] == other[name]; });
}

}  // namespace reef
