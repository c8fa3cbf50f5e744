#include "strain/monkey.h"

#include <cstdlib>

#include "app/controllers/role_ctrl.h"
#include "support/game_test.h"
#include "support/screen.h"

namespace reef::test {
namespace {

int setting(const char* name, int usual) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::stoi(value) : usual;
}

using Strain = GameTest;

// For a long game: REEFSHOT_MONKEY_MINUTES=30 REEFSHOT_MONKEY_SEED=7 ./dev test Monkey
TEST_F(Strain, AMonkeyCanNeitherBreakTheGameNorGetStuck) {
    constexpr int MINUTES_PER_ROUND = 2;
    tolerateUnbuiltViews();
    logInToLobby();
    Monkey monkey(*this, static_cast<std::uint64_t>(setting("REEFSHOT_MONKEY_SEED", 1)));

    for (int minute = 0; minute < setting("REEFSHOT_MONKEY_MINUTES", 4); minute += MINUTES_PER_ROUND) {
        SCOPED_TRACE(fmt::format("from minute {}", minute));
        // Left to chance, the sea would be one door among twenty.
        if (minute / MINUTES_PER_ROUND % 2 == 0) player.tap("Button_normal");
        monkey.play(MINUTES_PER_ROUND * 60);
        ASSERT_TRUE(monkey.findWayHome()) << screen::describe();

        const server::Role* played = server.roles().find(modelOf<RoleCtrl>().getRoleId());
        ASSERT_NE(played, nullptr);
        EXPECT_EQ(player.textOf("Text_gold"), std::to_string(played->gold));
    }
}

}  // namespace
}  // namespace reef::test
