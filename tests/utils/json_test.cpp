/*
 * Checks that JSON values can be read leniently and written faithfully. Reading a missing or
 * unfitting value gives a default or the caller's fallback and does not throw, whereas text that
 * is not JSON yields no value at all.
 */
#include "utils/json.h"

#include <gtest/gtest.h>

namespace reef::test {
namespace {

Json parsed(std::string_view text) {
    return Json::parse(text).value();
}

TEST(Json, AnyShapeCanBeReadAsAnyOther) {
    // An index past the end, a key used on a list and an index used on an object all give null, so
    // lookups can be chained. A member that holds null counts as absent for `has`.
    const Json reply = parsed(R"({"list": [{"id": "12", "rate": 0.5}], "name": 7, "gone": null})");

    EXPECT_EQ(reply["list"][0]["id"].asInt(), 12);
    EXPECT_EQ(reply["name"].asString(), "7");
    EXPECT_EQ(reply["list"][1]["id"].asInt(-1), -1);
    EXPECT_EQ(reply["list"]["id"].asString("none"), "none");
    EXPECT_TRUE(reply[0].isNull());
    EXPECT_FALSE(reply.has("gone"));
    EXPECT_TRUE(reply["name"].as<std::vector<int>>().empty());
    EXPECT_EQ(reply["gone"].as<std::optional<int>>(), std::nullopt);
}

TEST(Json, NumbersAreExactOrFallBack) {
    constexpr std::int64_t FALLBACK = -1;
    // 9007199254740993 is 2^53 + 1, which a double would round to ...992, so integers must not
    // pass through one. Fractions are cut towards zero: -2.9 gives -2. The value 2^64 - 1 exceeds
    // the signed range and falls back.
    const std::pair<const char*, std::int64_t> cases[] = {
        {"9007199254740993", 9007199254740993},
        {R"("9007199254740993")", 9007199254740993},
        {"-2.9", -2},
        {R"("2.5")", 2},
        {"18446744073709551615", FALLBACK},
        {"1e300", FALLBACK},
        {R"("12 apples")", FALLBACK},
        {R"("nan")", FALLBACK},
        {"true", FALLBACK},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(parsed(text).asInt64(FALLBACK), expected) << text;
    EXPECT_EQ(parsed("50000000000").asInt(7), 7);
}

TEST(Json, WhatIsNotJsonGivesNothing) {
    // Properly nested but 100,000 levels deep; it must be refused without exhausting the stack.
    const std::string bottomless = std::string(100000, '[') + std::string(100000, ']');
    for (const std::string text : {"", "<html>", R"({"a": 1)", "1 2", bottomless.c_str()}) {
        EXPECT_FALSE(Json::parse(text)) << text.substr(0, 20);
    }
}

TEST(Json, WritesWhatItReads) {
    // The key "z" stands before "a" to show that members keep their order and are not sorted. The
    // empty braces become null.
    const Json value = Json::object({{"z", "a\"b 中文"}, {"a", Json::array({1, 0.25, true, {}})}});

    EXPECT_EQ(value.dump(), R"({"z":"a\"b 中文","a":[1,0.25,true,null]})");
    EXPECT_EQ(parsed(value.dump()), value);
    // The text ends after two bytes of a three-byte character, yet what is written must still
    // parse.
    EXPECT_TRUE(Json::parse(Json("cut \xe4\xb8").dump()));
}

}  // namespace
}  // namespace reef::test
