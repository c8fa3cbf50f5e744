/*
 * Starts the application under different settings and checks what it reads, refuses and shows:
 * language, configuration, logging, the restart after an update, the error panel, tables and
 * number texts. Each test puts its options or files in place first and then starts, since the
 * start is when they are read. A file installed later takes effect only through a package reload
 * or a restart. Warnings and errors that a test provokes on purpose are announced beforehand.
 */
#include "app/global.h"
#include "app/models/arena/arena_model.h"
#include "app/utils/display_text.h"
#include "app/utils/table.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/system/files.h"
#include "engine/time/device_clock.h"
#include "support/game_test.h"
#include "support/screen.h"

namespace reef::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

using StartUp = GameTest;

TEST_F(StartUp, SpeaksTheConfiguredLanguage) {
    // This is 04:00 UTC, and the offset of 8 hours set below makes it 12:00.
    constexpr std::int64_t JUNE_11_NOON_IN_BEIJING = 1749614400;
    for (const auto& [language, confirm, amount, date, room] :
         {std::tuple{"cn", "确认", "12.9万", "2025年6月11日 12:00:00", "新手场007"},
          {"English", "OK", "129.9K", "11 Jun 2025 12:00:00", "Rookie Match 007"}}) {
        setLanguage(language);
        launch();
        EXPECT_EQ(viewManager->getScene().name(), "anti_addiction_view");
        EXPECT_EQ(_LANG("CONFIRM"), confirm);
        // The amount is cut and not rounded: 129999 is 12.9999 times ten thousand and shows 12.9,
        // or 129.9 in thousands.
        EXPECT_EQ(indentNum(129999), amount);
        deviceClock().setUtcOffset(8 * 3600);
        EXPECT_EQ(formatDateTime(JUNE_11_NOON_IN_BEIJING), date);
        // The room number 7 is filled up to three digits.
        EXPECT_EQ(arenaRoomName(ArenaModel::TYPE_TREASURE, 1, 7), room);
    }
    expectWarning("NO_SUCH_KEY");
    // A key without a text comes back as itself, with a warning, so the screen shows something
    // that can be traced.
    EXPECT_EQ(_LANG("NO_SUCH_KEY"), "NO_SUCH_KEY");
}

TEST_F(StartUp, AnAbsentPlatformIdMatchesNothingAndTheKeyIsNeverLogged) {
    // Both the platform id and the id it is compared with are left empty. Two empty values must
    // not count as a match, or a build without an id would be taken for the Indonesian one.
    options.global = Json::object({{"authUrl", "http://a/"}, {"pid_yinni", {}}});
    options.platformConfig = Json::object({{"pid", {}}});
    startApp();
    EXPECT_EQ(global().AUTH_URL, "http://a/api.php");
    EXPECT_EQ(global().VERSION_URL, "http://a/cdnApi.php");
    EXPECT_FALSE(global().isYinni());
    EXPECT_EQ(global().API_KEY, API_KEY);
    // Shows that the log does record the start, so that the absence of the key in the next check
    // means something.
    EXPECT_THAT(log(), Contains(HasSubstr("http://a/")));
    EXPECT_THAT(log(), Not(Contains(HasSubstr(API_KEY))));

    // This text is no JSON, so the 7 in it must not be picked up: after the reload both ids are 0.
    installFile("platform_config.json", "pid=7");
    pkgMgr().reload("global");
    EXPECT_EQ(global().PID, 0);
    EXPECT_EQ(global().CHANNEL_ID, 0);
}

TEST_F(StartUp, AnUnusableConfigurationEndsItAndLeavesNothingBehind) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"global.json", "[]", "not a JSON object"},
        {"global.json", R"({"language": "cn", "authUrl": "http://a/"})", "shopUrl"},
        {"global.json", R"({"language": "../fish", "authUrl": "a", "shopUrl": "b"})", "neither"},
        {"src/config/lang_English.json", "{", "lang_English"},
    };
    for (const auto& [name, text, reason] : cases) {
        // The lambda runs later, inside startApp, and therefore keeps its own copies of the two
        // pointers.
        options.beforeStart = [this, name = name, text = text] { installFile(name, text); };
        EXPECT_THAT([this] { startApp(); }, ThrowsMessage<Error>(HasSubstr(reason)));
        // A start that throws must also clear the global app, or the next round would meet a
        // half-made one.
        EXPECT_EQ(app, nullptr);
    }
}

TEST_F(StartUp, AReleaseBuildFallsSilent) {
    options.switches.releaseBuild = true;
    startApp();
    // Logged after the start on purpose, as that is the point from which a release build must
    // write nothing.
    logInfo("after start-up");
    EXPECT_THAT(log(), Not(Contains("after start-up")));
}

TEST_F(StartUp, AfterAnUpdateTheLoginViewOpensWithFreshState) {
    launch();
    // A mark in the state that outlives single views. Reading 0 after the restart proves that this
    // state was made anew.
    app->lasting<int>() = 1;
    installFile("res/marker.txt", "new");
    app->restartAfterUpdate();
    player.waitFrames();

    EXPECT_TRUE(viewManager->isOpen(LOGIN_VIEW));
    EXPECT_TRUE(app->cdnStatus);
    EXPECT_EQ(app->lasting<int>(), 0);
    EXPECT_EQ(files().read("marker.txt"), "new");
}

TEST_F(StartUp, AKeysFileThatCannotBeReadAfterAnUpdateHoldsTheGameAtItsFirstScreen) {
    expectWarning("keys.json cannot be read");
    launch();
    // Set only after the first launch, so that the damaged file meets the restart and not the
    // start before it.
    options.beforeStart = [this] { installFile("keys.json", "{"); };
    app->restartAfterUpdate();
    player.waitForText(_LANG("LOGIN_KEYS_UNREADABLE_TITLE"));
    EXPECT_FALSE(viewManager->isOpen(LOGIN_VIEW));
}

using ErrorHook = GameTest;

TEST_F(ErrorHook, ShowsOneErrorAtATimeAndTheGameGoesOn) {
    const auto raise = [this](const char* message) {
        // The error is thrown from a scheduled frame, so it passes through the engine's own
        // handling. Thrown directly it would end the test instead.
        scheduler().nextFrame([message] { fail("{}", message); });
        player.waitFrames();
    };
    // Each message raised below contains this word, so one announcement covers them all.
    expectError("fault");
    startEmpty();
    raise("unseen fault");
    EXPECT_THAT(log(), Contains(HasSubstr("unseen fault")));
    EXPECT_FALSE(player.seesWidget("debugLayout"));

    options.switches.SHOW_DEBUG_MSG = true;
    startApp();
    // At this moment there is no scene to carry the panel, and the error must still not stop the
    // game.
    raise("fault without a scene");
    app->enterEmptyRoot();
    raise("first fault");
    raise("second fault");
    EXPECT_TRUE(player.sees("first fault"));
    // The second error neither replaces the first panel nor adds another. Only after the panel is
    // closed does the third error get one.
    EXPECT_EQ(screen::find("debugLayout").size(), 1);

    player.tap("关闭");
    raise("third fault");
    EXPECT_FALSE(player.sees("first fault"));
    EXPECT_TRUE(player.sees("third fault"));
}

// TABLE names the file, here src/config/test_pool.json, and fromJson turns one of its rows into
// this type. The name is translated during that step, so a row keeps the language that was loaded
// then.
struct PoolRow {
    static constexpr std::string_view TABLE = "test_pool";
    static PoolRow fromJson(const Json& row) {
        // The values are assigned by position, so their order must match the order of the fields
        // below.
        return {row["pool"].asInt64(), _LANG(row["name"].asString()), row["odds"].as<Odds>()};
    }

    using Odds = std::vector<std::vector<double>>;
    std::int64_t pool;
    std::string name;
    Odds odds;
};

using Tables = GameTest;

TEST_F(Tables, RowsAreFoundByNumberOrTextOrPosition) {
    installFile("src/config/test_pool.json", R"({"key": "pool", "rows": [
        {"pool": 50000000000, "name": "CONFIRM", "odds": [[0.5, 2], []]},
        {"pool": -7}]})");
    installFile("src/config/test_names.json", R"({"key": "key", "rows": [{"key": "小鱼*", "icon": "3"}]})");
    installFile("src/config/test_blank.json", "[{}, {}]");
    startApp();

    // The key is beyond the range of 32 bits, so a narrower key type would lose this row.
    const PoolRow& large = _CONFIG<PoolRow>().at(50000000000);
    EXPECT_EQ(large.name, "OK");
    EXPECT_EQ(large.odds, (PoolRow::Odds{{0.5, 2}, {}}));
    EXPECT_EQ(_CONFIG("test_pool").at(-7)["pool"], Json(-7));
    EXPECT_EQ(_CONFIG("test_names").at("小鱼*")["icon"].asInt(), 3);
    // A plain list has no key, so its rows are found by position, counted from 1. Position 2
    // exists and 0 does not.
    EXPECT_NE(_CONFIG("test_blank").find(2), nullptr);
    EXPECT_EQ(_CONFIG("test_blank").find(0), nullptr);
    EXPECT_THAT([] { _CONFIG<PoolRow>().at(1); }, ThrowsMessage<Error>(HasSubstr("test_pool has no row 1")));
}

TEST_F(Tables, ABadFileIsAnErrorThatNamesItAndIsNotCached) {
    startApp();
    for (const auto& [text, reason] : {std::pair{"", "is missing"},
                                       {"[{},\n{]", "line 2"},
                                       {R"({"key": "id"})", "no list of rows"},
                                       {R"({"key": "id", "rows": [{"id": 1}, {}]})", "row 2"},
                                       {R"({"key": "id", "rows": [{"id": 1}, {"id": 1}]})", "twice"}}) {
        // The same name is used in each round. If a failed read were cached, the second round
        // would still report the first reason.
        installFile("src/config/test_bad.json", text);
        EXPECT_THAT([] { _CONFIG("test_bad"); },
                    ThrowsMessage<Error>(testing::AllOf(HasSubstr("test_bad"), HasSubstr(reason))));
    }
}

TEST_F(Tables, ReloadingReadsTheInstalledFilesAndLeavesOldRowsValid) {
    installFile("src/config/test_pool.json", R"([{"pool": 1, "name": "CONFIRM"}])");
    startApp();
    // A reference into the loaded table, kept across the reload to see whether the old row
    // survives.
    const PoolRow& before = _CONFIG<PoolRow>().at(1);

    installFile("src/config/test_pool.json", R"([{"pool": 2, "name": "CONFIRM"}])");
    installFile("src/config/lang_English.json", R"({"CONFIRM": "Aye"})");
    // Installing files alone changes nothing: the same row at the same address is returned until
    // the reload.
    EXPECT_EQ(&_CONFIG<PoolRow>().at(1), &before);

    pkgMgr().reload();
    // The list has no key, so 1 is the position, and the row found there now holds pool 2.
    EXPECT_EQ(_CONFIG<PoolRow>().at(1).pool, 2);
    EXPECT_EQ(_CONFIG<PoolRow>().at(1).name, "Aye");
    EXPECT_EQ(before.name, "OK");
}

using DisplayText = GameTest;

TEST_F(DisplayText, CountdownsAndAmountsNeverRoundUp) {
    setLanguage("cn");
    startApp();
    // The fraction is dropped: rounding up would show a full hour that is no longer left.
    EXPECT_EQ(formatLeftTime(3599.9), "00:59:59");
    // 360061 seconds are 100 hours, 1 minute and 1 second. Hours run on past 99 and are not turned
    // into days.
    EXPECT_EQ(formatLeftTime(100 * 3600 + 61), "100:01:01");
    EXPECT_EQ(formatLeftTime(-5), "00:00:00");
    EXPECT_EQ(indentNum(9999), "9999");
    // 10999 is 1.0999 times ten thousand. Cut to one decimal this is 1.0, and the empty decimal is
    // left out.
    EXPECT_EQ(indentNum(10999), "1万");
    EXPECT_EQ(indentNum(99999, 100000, "W"), "99999");
    // The second argument only says from where on an amount is shortened. The unit remains ten
    // thousand, so 100000 becomes 10.
    EXPECT_EQ(indentNum(100000, 100000, "W"), "10W");
}

}  // namespace
}  // namespace reef::test
