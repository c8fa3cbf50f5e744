#pragma once

#include <memory>

#include "engine/window/input_pump.h"

namespace reef {

class FrameStatistics;

/// Plays the running engine in its open window: input, step and drawing, once every frame interval, by the clock and
/// not by the monitor. While the window is minimised the game goes on undrawn.
class FrameLoop {
public:
    FrameLoop();

    /// Returns once the engine is asked to quit: true if that was because the player closed the window.
    bool run();

private:
    void playFrame(double seconds);
    void draw(double seconds);

    Window& window_;
    InputPump input_;
    std::shared_ptr<FrameStatistics> statistics_;
};

}  // namespace reef
