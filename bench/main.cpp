#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <exception>

#include "bench/bench.h"

namespace reef::bench {
namespace {

[[noreturn]] void runAndExit(const Registration& benchmark, Mode mode) {
    if (mode == Mode::cpuOnly) setenv("GALLIUM_NOOP", "1", 1);
    try {
        benchmark.run(mode);
        std::exit(EXIT_SUCCESS);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        std::exit(EXIT_FAILURE);
    }
}

/// A process of its own, because the driver reads its settings once, and so that no figure depends on an earlier one.
bool runApart(const Registration& benchmark, Mode mode) {
    const pid_t child = fork();
    if (child == 0) runAndExit(benchmark, mode);
    int status = 0;
    if (child > 0 && waitpid(child, &status, 0) == child && status == 0) return true;
    fmt::print(stderr, "the benchmark {} failed\n", benchmark.name);
    return false;
}

}  // namespace
}  // namespace reef::bench

/// Runs the benchmarks whose names start with the argument; without one, all.
int main(int argc, char** argv) {
    using namespace reef::bench;
    const std::string_view prefix = argc > 1 ? argv[1] : "";
    bool found = false;
    bool sound = true;
    for (const Registration& benchmark : Registration::all()) {
        if (!benchmark.name.starts_with(prefix)) continue;
        found = true;
        for (const Mode mode : {Mode::rasterising, Mode::cpuOnly}) sound &= runApart(benchmark, mode);
    }
    if (!found) fmt::print(stderr, "no benchmark starts with \"{}\"\n", prefix);
    return found && sound ? EXIT_SUCCESS : EXIT_FAILURE;
}
