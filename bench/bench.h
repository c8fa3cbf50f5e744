#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace reef::bench {

/// Every benchmark runs once in each mode, each time in a new process.
enum class Mode {
    /// The picture is made, so a frame's time includes it.
    rasterising,
    /// The driver takes the calls and draws nothing.
    cpuOnly,
};

/// Adds a benchmark to `./dev bench`: `const Registration registration("battle", measureBattle);`
struct Registration {
    Registration(std::string name, void (*run)(Mode));

    static const std::vector<Registration>& all();

    std::string name;
    void (*run)(Mode);
};

/// Prints one figure, such as "battle.cpu_ms".
void report(std::string_view figure, double value);

struct FrameCost {
    double medianMs = 0;
    /// The most `operator new` calls that a measured frame made.
    std::size_t allocations = 0;
};

/// Runs `frame` for a while to warm up, then measures it `frames` times.
FrameCost measureFrames(int frames, const std::function<void()>& frame);
double millisecondsOf(const std::function<void()>& work);
double median(std::vector<double> values);

/// How often `operator new` has been called on this thread.
std::size_t allocationCount();

/// The memory that this process holds in RAM.
double residentMegabytes();

/// One whole frame of the running engine, in its open window, up to the last pixel.
void playFrame();
/// Waits until the current graphics context has drawn all that it was given.
void finishDrawing();

}  // namespace reef::bench
