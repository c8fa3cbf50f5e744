/*
 * Holds the values that expressions work on and the functions that they can call. callFunction()
 * looks a name up among the functions of one number first, which take exactly one argument, then
 * among the others, which state a least count and receive the arguments as they are. Numbers keep
 * their full precision until text() rounds them, and texts are parsed anew whenever number() is
 * asked. Colours are plain texts until mix() takes them apart.
 */
#include "asset_builder/art/value.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>

#include "asset_builder/build_error.h"
#include "asset_builder/words.h"

namespace reef::assets {

namespace {

using Arguments = const std::vector<Value>&;

constexpr double TURN = 2 * std::numbers::pi;

double unit(double x) {
    return std::clamp(x, 0.0, 1.0);
}

std::array<int, 3> channelsOf(const std::string& color) {
    const bool isHex = color.starts_with('#') && color.find_first_not_of("0123456789abcdefABCDEF", 1) == color.npos;
    if (!isHex || (color.size() != 4 && color.size() != 7)) fail("\"{}\" is not a colour", color);
    // "#rgb" has size 4 and gives 1 digit a channel, "#rrggbb" has size 7 and gives 2.
    const std::size_t digits = color.size() / 3;
    std::array<int, 3> channels{};
    for (std::size_t i = 0; i < channels.size(); ++i) {
        // A single digit stands for itself twice, which is what 0x11 does: 8 becomes 0x88, or 136.
        channels[i] = std::stoi(color.substr(1 + i * digits, digits), nullptr, 16) * (digits == 1 ? 0x11 : 1);
    }
    return channels;
}

// The kind of `from` decides how both are read. Numbers go on beyond the ends for a share outside
// 0 to 1, while for colours the share is clamped, since a channel must fit two digits. Halfway
// from #000 to #fff is 127.5, rounded to 128, so #808080.
Value mix(const Value& from, const Value& to, double share) {
    if (from.isNumber()) return std::lerp(from.number(), to.number(), share);
    const auto a = channelsOf(from.text()), b = channelsOf(to.text());
    std::string color = "#";
    for (std::size_t i = 0; i < a.size(); ++i)
        color += fmt::format("{:02x}", std::lround(std::lerp(a[i], b[i], unit(share))));
    return color;
}

// The first argument is a position from 0 to 1 along the evenly spaced keys that follow. With
// three keys there are 2 spans: 0.75 becomes 1.5, which is span 1 and a share of 0.5, between the
// second key and the third. Position 1 would start a span past the end, so the minimum keeps it in
// the last one with a share of 1. The table's least count of 3 guarantees at least one span.
Value keys(Arguments arguments) {
    const std::size_t spans = arguments.size() - 2;
    const double position = unit(arguments[0].number()) * static_cast<double>(spans);
    const std::size_t span = std::min(static_cast<std::size_t>(position), spans - 1);
    return mix(arguments[1 + span], arguments[2 + span], position - static_cast<double>(span));
}

Value pick(Arguments arguments) {
    const long choices = std::ssize(arguments) - 1;
    // The remainder keeps the sign of the index, so the next line adds the count once more: with
    // three choices, -1 becomes 2 and picks the last.
    const long index = static_cast<long>(std::floor(arguments[0].number())) % choices;
    return arguments[static_cast<std::size_t>(1 + (index + choices) % choices)];
}

/// SplitMix64 over the seeds, so that a drawing comes out alike on every machine.
Value seededRandom(Arguments seeds) {
    std::uint64_t state = 0;
    for (const Value& seed : seeds) {
        // Seeds count to the thousandth, so 1.2341 and 1.2342 give the same result. The state runs
        // on from seed to seed, which makes their order matter.
        state += static_cast<std::uint64_t>(std::llround(seed.number() * 1000)) + 0x9e3779b97f4a7c15;
        state = (state ^ (state >> 30)) * 0xbf58476d1ce4e5b9;
        state = (state ^ (state >> 27)) * 0x94d049bb133111eb;
        state ^= state >> 31;
    }
    // The upper 53 bits are what a double holds exactly; the scaling brings them to at least 0 and
    // below 1.
    return std::ldexp(static_cast<double>(state >> 11), -53);
}

// How far the first number has come from the second to the third: 15 between 10 and 20 gives 0.5.
// The ends may also fall, as from 20 to 10.
Value ramp(Arguments a) {
    return unit((a[0].number() - a[1].number()) / (a[2].number() - a[1].number()));
}

bool isLess(const Value& a, const Value& b) {
    return a.number() < b.number();
}

struct Function {
    // callFunction() checks this, so that `apply` can index that far without looking.
    std::size_t leastArguments;
    Value (*apply)(Arguments);
};

// sin and cos take degrees, but wave takes whole turns: sin(90) and wave(0.25) are both 1.
const std::map<std::string_view, double (*)(double)> OF_ONE_NUMBER = {
    {"sin", [](double x) { return std::sin(x * TURN / 360); }},
    {"cos", [](double x) { return std::cos(x * TURN / 360); }},
    {"wave", [](double x) { return std::sin(x * TURN); }},
    {"abs", [](double x) { return std::abs(x); }},
    {"floor", [](double x) { return std::floor(x); }},
    {"round", [](double x) { return std::round(x); }},
    {"sqrt", [](double x) { return std::sqrt(x); }},
    {"smooth", [](double x) { return unit(x) * unit(x) * (3 - 2 * unit(x)); }},
    {"easeIn", [](double x) { return unit(x) * unit(x); }},
    {"easeOut", [](double x) { return unit(x) * (2 - unit(x)); }},
};

const std::map<std::string_view, Function> OTHERS = {
    {"pow", {2, [](Arguments a) -> Value { return std::pow(a[0].number(), a[1].number()); }}},
    {"min", {2, [](Arguments a) { return *std::min_element(a.begin(), a.end(), isLess); }}},
    {"max", {2, [](Arguments a) { return *std::max_element(a.begin(), a.end(), isLess); }}},
    {"mix", {3, [](Arguments a) { return mix(a[0], a[1], a[2].number()); }}},
    {"lighten", {2, [](Arguments a) { return mix(a[0], std::string("#fff"), a[1].number()); }}},
    {"darken", {2, [](Arguments a) { return mix(a[0], std::string("#000"), a[1].number()); }}},
    {"keys", {3, keys}},
    {"ramp", {3, ramp}},
    {"pick", {2, pick}},
    {"random", {1, seededRandom}},
};

}  // namespace

bool Value::isNumber() const {
    const auto* text = std::get_if<std::string>(&value_);
    return !text || asNumber(*text);
}

double Value::number() const {
    if (const auto* text = std::get_if<std::string>(&value_)) return numberOf(*text);
    const double number = std::get<double>(value_);
    // Checked when a result is read, not when it is made: the root of -1 becomes a Value without
    // complaint and fails here.
    if (!std::isfinite(number)) fail("the result is not a finite number");
    return number;
}

std::string Value::text() const {
    if (const auto* text = std::get_if<std::string>(&value_)) return *text;
    constexpr double PRECISION = 1e4;
    // Four decimals hide the noise of binary fractions, so that 0.1 + 0.2 is written as 0.3.
    return fmt::format("{:.12g}", std::round(number() * PRECISION) / PRECISION + 0.0);  // adding 0 turns -0 into 0
}

Value callFunction(std::string_view name, const std::vector<Value>& arguments) {
    if (const auto simple = OF_ONE_NUMBER.find(name); simple != OF_ONE_NUMBER.end()) {
        if (arguments.size() != 1) fail("{} takes one argument", name);
        return simple->second(arguments[0].number());
    }
    const auto found = OTHERS.find(name);
    if (found == OTHERS.end()) fail("there is no function {}", name);
    const auto& [leastArguments, apply] = found->second;
    if (arguments.size() < leastArguments) fail("{} needs {} arguments", name, leastArguments);
    return apply(arguments);
}

}  // namespace reef::assets
