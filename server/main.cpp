/*
 * Starts the local server from the command line and the environment, and runs it until a signal
 * asks it to stop. main gathers the options; serveUntilStopped builds the server, adjusts its
 * features, prints the ports and enters a loop that waits and steps in turn. A signal only sets a
 * flag, which the loop checks between steps, so that closing and saving happen in ordinary code.
 * Exceptions end in main's handler, with exit status 1.
 */
#include <fmt/core.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include <CLI/CLI.hpp>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/system/crypto.h"
#include "server/arena_service.h"
#include "server/local_server.h"
#include "server/lucky_bag.h"
#include "server/operator_service.h"
#include "server/room_service.h"
#include "server/saved_state.h"
#include "server/version_service.h"
#include "server/wallet.h"

namespace {

using reef::server::LocalServer;
using reef::server::ServerOptions;

/// The longest that a due timer waits.
constexpr double TICK_SECONDS = 0.02;

/// Keys come from the environment, because every user of the machine can read a command line.
constexpr const char* API_KEY_VARIABLE = "REEFSHOT_API_KEY";
// This key and the three below are optional, unlike the one above.
constexpr const char* PLATFORM_KEY_VARIABLE = "REEFSHOT_PLATFORM_KEY";
constexpr const char* UPDATE_KEY_VARIABLE = "REEFSHOT_UPDATE_PRIVATE_KEY";
constexpr const char* WAP_PAY_KEY_VARIABLE = "REEFSHOT_WAP_PAY_KEY";
constexpr const char* QQ_PAY_KEY_VARIABLE = "REEFSHOT_QQ_PAY_KEY";

// A signal handler may portably write only a few types, of which this is one; volatile makes the
// loop read it anew each time.
volatile std::sig_atomic_t stopRequested = 0;

/// What the operator gives every role made while the server runs, to try the draws with.
struct StartingGift {
    std::int64_t cards = 0;
    int bags = 0;
};

void serveUntilStopped(ServerOptions options, int robots, bool offersRunningMatch, bool guidesOff, StartingGift gift) {
    // Installed before the server is built: a signal during the start then skips the loop and goes
    // on to the save, instead of killing the process.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { stopRequested = 1; });
    if (options.stateFile.empty()) {
        reef::logInfo("server: without --state nothing will be kept: accounts and balances end when the server stops");
    }
    LocalServer server(std::move(options));
    server.feature<reef::server::RoomService>().rules.robots = robots;
    // As an operator may: the switch record turns the step guides off for every client.
    if (guidesOff) server.feature<reef::server::OperatorService>().switches.set("guide", true);
    // The hook refers to the server, whose own role store holds it, so the reference stays valid
    // as long as the hook does. The gift is copied.
    server.roles().created.add([&server, gift](reef::server::Role& role) {
        reef::server::Wallet::addTo(role.treasure, gift.cards);
        if (gift.bags > 0) server.feature<reef::server::LuckyBagGame>().giveBags(role.id, gift.bags);
    });
    // Rooms that others wait in, and a match under way for whoever comes to fish.
    auto& arena = server.feature<reef::server::ArenaService>();
    arena.offersRunningMatch = offersRunningMatch;
    arena.openLobbiesToTry();
    if (const char* key = std::getenv(UPDATE_KEY_VARIABLE)) {
        // Text that cannot be decoded leaves the key empty, and the start goes on.
        server.feature<reef::server::VersionService>().privateKey = reef::fromBase64(key).value_or("");
    }
    // Printed only once the setup above is done, for instance {"gamePort":4000,"webPort":4001};
    // the doubled braces are fmt's escape for single ones.
    fmt::print("{{\"gamePort\":{},\"webPort\":{}}}\n", server.game().port(), server.web().port());
    // Standard output is buffered when it is a pipe, so without the flush a parent process waiting
    // for the line might not see it.
    std::fflush(stdout);

    // A steady clock, so that setting the system's time cannot make a step negative or huge.
    auto last = std::chrono::steady_clock::now();
    while (!stopRequested) {
        server.wait(TICK_SECONDS);
        const auto now = std::chrono::steady_clock::now();
        // The exchange stores the new time and returns the earlier one, so no time is lost between
        // steps: a step of 30 ms and a wait of 20 ms make the next step 0.05 seconds.
        server.step(std::chrono::duration<double>(now - std::exchange(last, now)).count());
    }
    // Called here and not left to the destructor, because the result tells whether the save
    // worked.
    if (!server.stop()) reef::fail("the last changes could not be saved in {}", server.options().stateFile);
}

}  // namespace

int main(int argc, char** argv) try {
    // The link leads to the running program itself, so the default package is found beside it from
    // any working directory.
    ServerOptions options{.packagePath = std::filesystem::canonical("/proc/self/exe").parent_path() / "package",
                          .recordRequests = false};
    int robots = reef::server::RoomRules().robots;
    CLI::App command("Reefshot's local server. Once it listens, it prints its ports as one line of JSON.");
    command.footer(
        fmt::format("The web-API key is read from {}, and the key that signs updates from {}.\nThe key of the account "
                    "platform is read from {}.",
                    API_KEY_VARIABLE, UPDATE_KEY_VARIABLE, PLATFORM_KEY_VARIABLE));
    command.add_option("--package", options.packagePath, "The built package")->capture_default_str();
    command.add_option(
        "--state", options.stateFile,
        "The database in which accounts and balances are kept; an earlier version's JSON file there is taken in");
    command.add_option("--earlier-state", options.earlierStateFile,
                       "Where the state was kept before, a database or an earlier version's JSON file: while the one "
                       "of --state is not there yet, it is taken in from here, and set aside");
    command.add_option("--content", options.contentPath, "The folder to serve under /content/");
    command.add_option("--game-port", options.gamePort, "The game server's port (default: a free one)");
    command.add_option("--web-port", options.webPort, "The web APIs' port (default: a free one)");
    command.add_option("--seed", options.seed, "Makes the game's luck repeatable");
    command.add_option("--robots", robots, "How many robots play in each room")
        ->capture_default_str()
        ->check(CLI::Range(0, 3));
    command.add_flag(
        "--trace", options.trace,
        "Prints the name of every request and push, of every refusal with its code, and of every web call, on "
        "standard error");
    bool offersRunningMatch = true;
    // The exclamation mark makes the second name set the value to false.
    command.add_flag("--running-match,!--no-running-match", offersRunningMatch,
                     "Holds back the client's question about a running match until it sits in a room, and then "
                     "answers with one (the default)");
    // This writes to a static member of SavedState and not to the options, so it takes effect
    // without being passed on.
    command.add_flag("--check-saves", reef::server::SavedState::checksEveryChange,
                     "After every commit, compares what is committed with what a clean stop would write, and reports "
                     "an item that differs by its section and key; slow, for tests");
    command.add_flag("--test-purchases", options.testPurchases,
                     "Lets any logged-in client have the shop's items without paying (shopTest), for testing a client");
    bool guidesOff = false;
    command.add_flag("--guides-off", guidesOff, "Switches the step guides off for every client");
    command.add_option("--language", options.language, "The language of every text that players are sent")
        ->capture_default_str()
        ->check(CLI::IsMember({"cn", "English"}));
    StartingGift gift;
    command.add_option("--new-role-cards", gift.cards, "Gives every role made from now on this many treasure cards")
        ->check(CLI::Range(std::int64_t{0}, reef::server::MOST_AMOUNT / 2));
    command.add_option("--new-role-bags", gift.bags, "Gives every role made from now on this many lucky bags")
        ->check(CLI::NonNegativeNumber);
    // The macro returns from main after --help or a bad argument, so showing the help needs no API
    // key.
    CLI11_PARSE(command, argc, argv);

    const char* apiKey = std::getenv(API_KEY_VARIABLE);
    // Unset and empty are refused alike, before any port is opened.
    if (!apiKey || !*apiKey) reef::fail("{} is not set", API_KEY_VARIABLE);
    options.apiKey = apiKey;
    // Where one of these variables is not set, its field keeps its default.
    if (const char* platformKey = std::getenv(PLATFORM_KEY_VARIABLE)) options.platformKey = platformKey;
    if (const char* key = std::getenv(WAP_PAY_KEY_VARIABLE)) options.wapPayKey = key;
    if (const char* key = std::getenv(QQ_PAY_KEY_VARIABLE)) options.qqPayKey = key;
    serveUntilStopped(std::move(options), robots, offersRunningMatch, guidesOff, gift);
} catch (const std::exception& error) {
    // Errors go to standard error, which leaves standard output to the line with the ports.
    fmt::print(stderr, "reefshot_server: {}\n", error.what());
    return 1;
}
