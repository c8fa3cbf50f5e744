/*
 * Checks that the text appendRecordJson writes straight from a record equals the dump of the Json
 * that recordJson makes of it. The sample records name their fields through a static forEachField,
 * which hands a visitor the JSON key along with the member, and Outer combines numbers, an enum,
 * text, nested records, containers and raw Json in one comparison.
 */
#include "server/record_json.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace reef::server::test {
namespace {

enum class Colour : std::uint8_t { red = 2, blue = 7 };

struct Nothing {
    static void forEachField(auto&, auto&&) {}
};

struct Inner {
    std::string name;
    std::optional<int> count;
    static void forEachField(auto& self, auto&& visit) {
        visit("name", self.name);
        visit("count", self.count);
    }
};

struct Outer {
    // Does not fit in 32 bits, so narrowing the id on the way would change the text.
    std::int64_t id = -5000000000;
    bool open = true;
    double share = 0.25;
    Colour colour = Colour::blue;
    std::string words;
    std::vector<Inner> inners;
    std::map<int, Inner> byNumber;
    std::map<std::string, std::set<int>> byName;
    std::vector<int> none;
    std::map<int, int> empty;
    Nothing nothing;
    Json extra = Json::object({{"a", Json::array({1, "b"})}});
    static void forEachField(auto& self, auto&& visit) {
        visit("id", self.id);
        visit("open", self.open);
        visit("share", self.share);
        visit("colour", self.colour);
        visit("words", self.words);
        visit("inners", self.inners);
        visit("byNumber", self.byNumber);
        visit("byName", self.byName);
        visit("none", self.none);
        visit("empty", self.empty);
        visit("nothing", self.nothing);
        visit("extra", self.extra);
    }
};

// A commit writes records as text straight from them: what it writes must be what their JSON says, texts that need
// escaping or are not UTF-8 among them.
TEST(RecordJson, TextIsWhatTheRecordsJsonWrites) {
    // The text that starts with "cut" ends after two of the three bytes of a UTF-8 character.
    for (const std::string words : {"plain", "a \"quoted\\\" line\nand a tab\t\x01", "中文", "cut \xe4\xb8", ""}) {
        Outer record{.words = words,
                     .inners = {{.name = words, .count = 3}, {.name = "x", .count = std::nullopt}},
                     .byNumber = {{-1, {.name = "neg"}}, {42, {.name = words}}},
                     .byName = {{words, {3, 1}}, {"z", {}}}};
        // Starts non-empty to show that the writer appends; substr(6) then skips these six
        // letters.
        std::string text = "before";
        appendRecordJson(text, record);
        EXPECT_EQ(text, "before" + recordJson(record).dump()) << words;
        EXPECT_TRUE(Json::parse(text.substr(6))) << words;
    }
    std::string text;
    // Compared with a literal, so a mistake shared by both writers would show here.
    appendRecordJson(text, Inner{.name = "a\"b\\\n\x1f 中", .count = -3});
    EXPECT_EQ(text, R"({"name":"a\"b\\\n\u001f 中","count":-3})");
}

}  // namespace
}  // namespace reef::server::test
