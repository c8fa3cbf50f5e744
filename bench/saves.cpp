#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "bench/bench.h"
#include "engine/base/error.h"
#include "engine/system/temporary_directory.h"
#include "server/local_server.h"
#include "server/payment_service.h"
#include "support/game.h"

// What saving costs the server: a change that a reply confirms, in a state of many roles, beside the least that one
// fsync'd write costs on the same disk.
namespace reef::bench {
namespace {

constexpr int ROLES = 1000;
constexpr int CHANGES = 500;
/// How many changes the journal takes before the whole state takes them in, as it does every second.
constexpr int CHANGES_BETWEEN_SAVES = 50;
/// An item that the shop sells.
constexpr int ITEM = 101;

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

void measureSaves(Mode mode) {
    if (mode != Mode::cpuOnly) return;
    const TemporaryDirectory folder;
    reportSpread("fsync_floor", fsyncFloor(folder.path()));

    server::LocalServer server({.packagePath = test::packagePath(),
                                .stateFile = folder.path() + "state.json",
                                .apiKey = "246810",
                                .seed = 1,
                                .recordRequests = false});
    std::vector<server::RoleId> roles;
    for (int made = 0; made < ROLES; ++made) {
        roles.push_back(server.roles().create({.account = fmt::format("player{}", made)}).id);
    }
    server::SavedState& state = server.savedState();
    std::vector<double> wholeSaves;
    const auto saveWhole = [&] {
        wholeSaves.push_back(millisecondsOf([&] {
            if (!state.save()) fail("cannot save the state");
        }));
    };
    saveWhole();

    // A purchase: an order paid, its gold, goods and totals granted.
    auto& payments = server.feature<server::PaymentService>();
    std::vector<double> confirmed;
    for (int change = 0; change < CHANGES; ++change) {
        const std::string order =
            payments.open(roles[static_cast<std::size_t>(change) % roles.size()], ITEM, "wxPrepay");
        confirmed.push_back(millisecondsOf([&] {
            const server::SavedState::Mark mark = state.mark();
            if (!payments.settle(order) || !state.isSaved(mark)) fail("the purchase was not saved");
        }));
        if (change % CHANGES_BETWEEN_SAVES == 0) saveWhole();
    }
    reportSpread("confirmed_change", confirmed);

    report("server.whole_state_save_ms", median(wholeSaves));
}

const Registration registration("server", measureSaves);

}  // namespace
}  // namespace reef::bench
