#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include "engine/system/files.h"
#include "engine/system/temporary_directory.h"

namespace reef::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

/// The logs of a long game's seeds, and the verdict of `./dev long-game` on them.
class LongGameVerdict : public ::testing::Test {
protected:
    /// A seed's game that ran to its end, with the screens that it missed.
    static std::string passed(int seed, const std::string& missed) {
        return fmt::format(
            "seed {0}: 80 of 120 screens reached; never: COUPON_PRIZE{1}\n"
            "seed {0}: reachable, not reached:{1}\n"
            "[  PASSED  ] 1 test.\n",
            seed, missed);
    }

    /// Whether the verdict on these logs is a pass; what it says is in `said`.
    bool judge(const std::map<int, std::string>& logs) {
        std::string seeds;
        for (const auto& [seed, log] : logs) {
            std::ofstream(dir_.path() + fmt::format("seed{}.log", seed)) << log;
            seeds += fmt::format(" {}", seed);
        }
        const std::string command = fmt::format("bash -c 'source {} && judge_long_game {} {}' >{}said 2>&1",
                                                REEFSHOT_LONG_GAME_SCRIPT, dir_.path(), seeds, dir_.path());
        const bool passes = std::system(command.c_str()) == 0;
        said = readFile(dir_.path() + "said").value_or("");
        return passes;
    }

    const std::string& dir() const { return dir_.path(); }

    std::string said;

private:
    TemporaryDirectory dir_;
};

// Only a fault fails the run: a screen that no seed reached is told as part of the figure, whatever the seeds were.
TEST_F(LongGameVerdict, ARunFailsOnlyForAFaultAndTellsWhatTheSeedsReachedTogether) {
    EXPECT_TRUE(judge({{2, passed(2, " INVITE_COPY_TIPS_VIEW")},
                       {3, passed(3, " GUN_TIME_OUT FRUIT_VIEW")},
                       {7, passed(7, " FRUIT_VIEW")}}))
        << said;
    EXPECT_THAT(said, HasSubstr("seed 2: passed, 80 of 120 screens reached"));
    EXPECT_THAT(said, HasSubstr("together: 119 of 120 screens reached on some seed; "
                                "in reach and reached on no seed: 0\n"));

    EXPECT_TRUE(judge({{2, passed(2, " FRUIT_VIEW GUN_TIME_OUT")}, {3, passed(3, " GUN_TIME_OUT")}})) << said;
    EXPECT_THAT(said, HasSubstr("together: 118 of 120 screens reached on some seed; "
                                "in reach and reached on no seed: 1 (GUN_TIME_OUT)"));

    // A game that died on the way fails the run and covers no screen that the others missed.
    const std::string crashed =
        "seed 3, minutes 0 to 2: 40 screens, new: LOBBY\nAddressSanitizer: heap-use-after-free\n";
    EXPECT_FALSE(judge({{2, passed(2, " FRUIT_VIEW")}, {3, crashed}}));
    EXPECT_THAT(said, HasSubstr("seed 3: FAILED"));
    EXPECT_THAT(said, HasSubstr("in reach and reached on no seed: 1 (FRUIT_VIEW)"));

    EXPECT_FALSE(judge({{3, crashed}}));
    EXPECT_THAT(said, HasSubstr("no seed told how far it reached"));
}

TEST_F(LongGameVerdict, EachSeedIsToldAsItsGameEnds) {
    // Games that stand in for the monkey's: seed 3 ends first and fails, seed 2 passes a second later.
    std::ofstream(dir() + "game2") << passed(2, " FRUIT_VIEW");
    std::ofstream(dir() + "game3") << "AddressSanitizer: heap-use-after-free\n";
    const std::string command = fmt::format(
        "bash -c 'source {0} && run_seed() {{ sleep $(($1 == 2 ? 2 : 1)); cat {1}game$1; }} && "
        "play_seeds {1} 2 3 | while read -r line; do echo \"$SECONDS $line\"; done' >{1}said 2>&1",
        REEFSHOT_LONG_GAME_SCRIPT, dir());
    ASSERT_EQ(std::system(command.c_str()), 0);
    said = readFile(dir() + "said").value_or("");
    EXPECT_THAT(said,
                testing::MatchesRegex("[0-9]+ after [0-9]+ s, seed 3: FAILED [^\n]*\n"
                                      "[0-9]+ after [0-9]+ s, seed 2: passed, 80 of 120 screens reached [^\n]*\n"));
    // Told when it ended, not once the last had.
    EXPECT_LT(std::stoi(said), std::stoi(said.substr(said.find('\n') + 1))) << said;
}

}  // namespace
}  // namespace reef::test
