#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <fstream>
#include <memory>

#include "bench/bench.h"
#include "engine/base/error.h"
#include "engine/system/temporary_directory.h"
#include "server/local_server.h"
#include "server/payment_service.h"
#include "support/game.h"

// What saving costs the server: a change that a reply confirms, a shot's batch and the save of every second, in states
// of a thousand and of fifty thousand roles, beside the least that one fsync'd write costs on the same disk; a start
// from each, and one that takes in an earlier version's long journal.
namespace reef::bench {
namespace {

/// The sizes of the state measured: the roles saved besides what else each of them brings.
constexpr std::array<int, 2> ROLE_COUNTS{1000, 50000};
constexpr int CHANGES = 500;
/// How often the batches' changes are committed, as they are every second.
constexpr int CHANGES_BETWEEN_SAVES = 50;
/// An item that the shop sells.
constexpr int ITEM = 101;
/// The records of an earlier version's journal taken in at a start: an account each.
constexpr int JOURNAL_RECORDS = 20000;

double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(static_cast<double>(values.size() - 1) * share));
}

void reportSpread(std::string_view name, const std::vector<double>& values) {
    report(fmt::format("server.{}_ms", name), median(values));
    report(fmt::format("server.{}_p99_ms", name), percentile(values, 0.99));
}

std::vector<double> fsyncFloor(const std::string& folder) {
    const std::string path = folder + "floor";
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0) fail("cannot write {}", path);
    std::vector<double> times(CHANGES);
    for (double& time : times) {
        time = millisecondsOf([&] {
            if (::pwrite(file, "a small record\n", 15, 0) != 15 || ::fsync(file) != 0) fail("cannot write {}", path);
        });
    }
    ::close(file);
    return times;
}

/// The time that this thread has run so far.
double cpuMilliseconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

server::ServerOptions optionsIn(const std::string& folder) {
    return {.packagePath = test::packagePath(),
            .stateFile = folder + "state.db",
            .apiKey = "246810",
            .seed = 1,
            .recordRequests = false};
}

void measureAt(int roleCount) {
    const TemporaryDirectory folder;
    auto server = std::make_unique<server::LocalServer>(optionsIn(folder.path()));
    std::vector<server::RoleId> roles;
    for (int made = 0; made < roleCount; ++made) {
        roles.push_back(server->roles().create({.account = fmt::format("player{}", made)}).id);
    }
    server::SavedState& state = server->savedState();
    if (!state.save()) fail("cannot save the state");

    // A purchase: an order paid, its gold, goods and totals granted, committed before its reply may leave.
    auto& payments = server->feature<server::PaymentService>();
    std::vector<double> confirmed;
    std::vector<double> shots;
    std::vector<double> saves;
    // Without what the disk takes, whose time varies much more.
    std::vector<double> confirmedCpu;
    for (int change = 0; change < CHANGES; ++change) {
        const server::RoleId role = roles[static_cast<std::size_t>(change * 97) % roles.size()];
        const std::string order = payments.open(role, ITEM, "wxPrepay");
        const double cpuBefore = cpuMilliseconds();
        confirmed.push_back(millisecondsOf([&] {
            if (!payments.settle(order) || !state.saveChanges()) fail("the purchase was not saved");
        }));
        confirmedCpu.push_back(cpuMilliseconds() - cpuBefore);
        // A shot in a room: its gold moves within a batch, which leaves it for the next commit.
        shots.push_back(millisecondsOf([&] {
            const server::SavedState::Batch batch(state);
            server->roles().at(role).gold += 10;
        }));
        if (change % CHANGES_BETWEEN_SAVES == 0) {
            // Which also takes the log into the file.
            saves.push_back(millisecondsOf([&] {
                if (!state.save()) fail("cannot save the state");
            }));
        }
    }
    reportSpread(fmt::format("save_{}_roles", roleCount), saves);
    reportSpread(fmt::format("confirmed_change_{}_roles", roleCount), confirmed);
    reportSpread(fmt::format("shot_{}_roles", roleCount), shots);
    reportSpread(fmt::format("confirmed_change_cpu_{}_roles", roleCount), confirmedCpu);
    if (!server->stop()) fail("cannot save the state");
    server.reset();
    report(fmt::format("server.start_{}_roles_ms", roleCount),
           millisecondsOf([&] { server = std::make_unique<server::LocalServer>(optionsIn(folder.path())); }));
}

/// A start that takes in the state and journal of an earlier version.
void measureImport() {
    const TemporaryDirectory folder;
    const server::ServerOptions options = optionsIn(folder.path());
    std::string journal;
    for (int record = 0; record < JOURNAL_RECORDS; ++record) {
        journal += fmt::format(
            R"({{"generation":1,"changes":{{"accounts":{{"set":{{"guest{0}":{{"name":"guest{0}"}}}},"dropped":[]}}}}}})"
            "\n",
            record);
    }
    std::ofstream(options.stateFile) << R"({"journalFolded":1})";
    std::ofstream(options.stateFile + ".journal") << journal;
    std::unique_ptr<server::LocalServer> server;
    report(fmt::format("server.start_from_{}_journal_records_ms", JOURNAL_RECORDS),
           millisecondsOf([&] { server = std::make_unique<server::LocalServer>(options); }));
}

void measureSaves(Mode mode) {
    if (mode != Mode::cpuOnly) return;
    const TemporaryDirectory folder;
    reportSpread("fsync_floor", fsyncFloor(folder.path()));
    for (const int roleCount : ROLE_COUNTS) measureAt(roleCount);
    measureImport();
}

const Registration registration("server", measureSaves);

}  // namespace
}  // namespace reef::bench
