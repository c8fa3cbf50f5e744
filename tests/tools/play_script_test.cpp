#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/system/files.h"
#include "engine/system/temporary_directory.h"

namespace reef::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

/// How `./dev play` leaves the server that it started, with a sleeping process standing in for the server and a file
/// that says whether the game port still has clients.
class PlayScript : public ::testing::Test {
protected:
    /// Runs `stop_server` after `setUp` (bash) and then `check`, and gives all that they printed.
    std::string stopServer(const std::string& setUp, const std::string& check) {
        std::ofstream(dir_.path() + "run.sh") << fmt::format(
            "source {script}\n"
            "clients_of_server() {{ [[ -e {clients} ]] && echo 1 || echo 0; }}\n"
            // Listed into a file by a simple command, since a subshell of this script would count itself.
            "waiters() {{ pgrep -P $$ -x bash >{dir}waiters; wc -l <{dir}waiters; }}\n"
            "keep_for_others=1 server_dir={dir}\n"
            "sleep 30 & server_pid=$!\n"
            "{setUp}\n"
            "stop_server\n"
            "{check}\n"
            "rm -f {clients}; kill $server_pid 2>/dev/null; true\n",
            fmt::arg("script", REEFSHOT_PLAY_SCRIPT), fmt::arg("clients", clients()), fmt::arg("dir", dir_.path()),
            fmt::arg("setUp", setUp), fmt::arg("check", check));
        const std::string command = fmt::format("bash {0}run.sh >{0}said 2>&1", dir_.path());
        EXPECT_EQ(std::system(command.c_str()), 0);
        return readFile(dir_.path() + "said").value_or("");
    }

    std::string clients() const { return dir_.path() + "clients"; }

private:
    TemporaryDirectory dir_;
};

TEST_F(PlayScript, AServerThatWasKilledIsReportedAndNothingWaitsForItsClients) {
    // Another program's connection on the port still counts as a client once the server is gone.
    const std::string said =
        stopServer(fmt::format("touch {}; kill -9 $server_pid; sleep 0.3", clients()), "echo -n 'waiting: '; waiters");
    EXPECT_THAT(said, HasSubstr("The local server had stopped already (exit status 137)."));
    EXPECT_THAT(said, Not(HasSubstr("goes on")));
    EXPECT_THAT(said, HasSubstr("waiting: 0"));
}

TEST_F(PlayScript, AServerWithOtherPlayersGoesOnUntilTheLastHasLeft) {
    const std::string said = stopServer(fmt::format("touch {}", clients()),
                                        fmt::format("kill -0 $server_pid && echo 'still serving'; rm {}; sleep 3; "
                                                    "kill -0 $server_pid 2>/dev/null || echo 'stopped after the last'",
                                                    clients()));
    EXPECT_THAT(said, HasSubstr("The local server goes on for the other players"));
    EXPECT_THAT(said, HasSubstr("still serving"));
    EXPECT_THAT(said, HasSubstr("stopped after the last"));
}

TEST_F(PlayScript, AClientThatWaitsAtTheLoginScreenKeepsTheServerAndItsOwnClientDoesNot) {
    // This script's own client has left: nobody else is there, and the server stops at once.
    EXPECT_THAT(stopServer("join_players", "kill -0 $server_pid 2>/dev/null || echo 'stopped at once'"),
                HasSubstr("stopped at once"));
    // A second client that joined and has not logged in has no connection for the port to count.
    const std::string said = stopServer("join_players; (join_players; exec sleep 1.5) & other=$!; sleep 0.3",
                                        "kill -0 $server_pid && echo 'still serving'; wait $other; sleep 3; "
                                        "kill -0 $server_pid 2>/dev/null || echo 'stopped after the last'");
    EXPECT_THAT(said, HasSubstr("The local server goes on for the other players"));
    EXPECT_THAT(said, HasSubstr("still serving"));
    EXPECT_THAT(said, HasSubstr("stopped after the last"));
}

}  // namespace
}  // namespace reef::test
