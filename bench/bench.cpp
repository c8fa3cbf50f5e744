/*
 * Gathers benchmarks as their static registrations are constructed, and gives them their measuring
 * tools. measureFrames times repeated frames after a warm-up. It keeps the median time, which one
 * slow frame barely moves, but the highest allocation count.
 */
#include "bench/bench.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "engine/engine.h"
#include "engine/window/display.h"

namespace reef::bench {
namespace {

constexpr int WARM_UP_FRAMES = 30;

std::vector<Registration>& registry() {
    // Local to the function, so that it exists before its first use, whichever file's
    // registrations are constructed first.
    static std::vector<Registration> registered;
    return registered;
}

}  // namespace

Registration::Registration(std::string name, void (*run)(Mode)) : name(std::move(name)), run(run) {
    registry().push_back(*this);
}

const std::vector<Registration>& Registration::all() {
    return registry();
}

void report(std::string_view figure, double value) {
    fmt::print("{} {:.4g}\n", figure, value);
}

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
    const auto middle = values.begin() + std::ssize(values) / 2;
    // An even count gives the upper of the two middle values: 1, 2, 3, 4 gives 3.
    std::ranges::nth_element(values, middle);
    return values.empty() ? 0 : *middle;
}

FrameCost measureFrames(int frames, const std::function<void()>& frame) {
    for (int i = 0; i < WARM_UP_FRAMES; ++i) frame();
    FrameCost cost;
    std::vector<double> times(static_cast<std::size_t>(frames));
    for (double& time : times) {
        const std::size_t before = allocationCount();
        time = millisecondsOf(frame);
        cost.allocations = std::max(cost.allocations, allocationCount() - before);
    }
    cost.medianMs = median(std::move(times));
    return cost;
}

double residentMegabytes() {
    double allPages = 0;
    double residentPages = 0;
    // The counts are in pages: 2560 resident pages of 4096 bytes make 10.
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void playFrame() {
    engine().step(Engine::DEFAULT_FRAME_INTERVAL);
    display().draw();
    display().window()->present();
    // Without this wait, a frame's time could leave out drawing that is still queued.
    finishDrawing();
}

void finishDrawing() {
    glFinish();
}

}  // namespace reef::bench
