#include <regex>

#include "app/utils/lang.h"
#include "app/utils/table.h"
#include "engine/base/format.h"
#include "support/battle.h"
#include "support/game_test.h"
#include "utils/json.h"

namespace reef::test {
namespace {

using CountedTexts = GameTest;

// A count followed, within two words, by a word for many ("%d players", "%d treasure cards") reads wrong for one, so
// such a text has a form for one, and that form counts in the singular.
TEST_F(CountedTexts, EveryEnglishCountOfManyHasAFormForOne) {
    startEmpty();
    const auto table = Json::parse(readConfigFile("lang_English"));
    ASSERT_TRUE(table && table->isObject());
    const std::regex countOfMany(R"(%d (\w+ )?\w*[^s\W]s\b)");
    const std::regex ofMany(R"(\b(players|entries|cards|days)\b)");
    int counted = 0;
    auto name = table->names().begin();
    for (const Json& value : *table) {
        const std::string& key = *name++;
        const std::string text = value.asString();
        if (key.ends_with("_ONE") || !std::regex_search(text, countOfMany)) continue;
        SCOPED_TRACE(key + ": " + text);
        ++counted;
        ASSERT_TRUE(hasText(key + "_ONE"));
        EXPECT_EQ(_LANG_COUNT(key, 1), _LANG(key + "_ONE"));
        EXPECT_EQ(_LANG_COUNT(key, 2), text);
        EXPECT_EQ(_LANG_COUNT(key, 0), text);
        EXPECT_FALSE(std::regex_search(_LANG(key + "_ONE"), ofMany));
    }
    EXPECT_GE(counted, 10);
}

TEST_F(CountedTexts, TheRoomSaysOnePlayerIsFishing) {
    Battle battle{*this};
    battle.enter();
    player.waitForText("1 player fishing");
    EXPECT_FALSE(player.sees("1 players fishing"));
}

}  // namespace
}  // namespace reef::test
