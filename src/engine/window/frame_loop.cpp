/*
 * Runs the engine until it is quitting: each round pumps input, steps by the measured time, draws,
 * then sleeps until the pacer's next due time.
 */
#include "engine/window/frame_loop.h"

#include <thread>
#include <utility>

#include "engine/base/error.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/window/display.h"
#include "engine/window/frame_pacer.h"
#include "engine/window/frame_statistics.h"

namespace reef {
namespace {

Window& openWindow() {
    if (display().window() == nullptr) fail("the frame loop needs an open window");
    return *display().window();
}

}  // namespace

// `input_` is built from `window_`, so `window_` must stay declared first.
FrameLoop::FrameLoop() : window_(openWindow()), input_(window_) {}

bool FrameLoop::run() {
    using Clock = FramePacer::Clock;
    auto lastFrame = Clock::now();
    FramePacer pacer(lastFrame);
    while (!engine().isQuitting()) {
        const auto now = Clock::now();
        playFrame(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
        // With an interval of 20 ms and the last frame due at 100, ending at 130 gives 120, so
        // there is no sleep; ending at 150 is past 140 and restarts the count from 150.
        std::this_thread::sleep_until(pacer.next(Clock::now(), engine().frameInterval()));
    }
    return input_.sawClose();
}

void FrameLoop::playFrame(double seconds) {
    input_.pump();
    guarded([&] { engine().step(seconds); });
    if (!window_.isMinimised()) guarded([&] { draw(seconds); });
}

void FrameLoop::draw(double seconds) {
    if (!display().showsStatistics()) {
        statistics_.reset();
    } else {
        if (!statistics_) statistics_ = create<FrameStatistics>();
        statistics_->addFrame(seconds, renderer().statistics());
    }
    display().draw(statistics_.get());
    window_.present();
}

}  // namespace reef
