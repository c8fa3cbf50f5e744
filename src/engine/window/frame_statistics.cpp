/*
 * Gathers frame times and rewrites its label whenever half a second has added up.
 */
#include "engine/window/frame_statistics.h"

#include <fmt/core.h>

namespace reef {
namespace {

constexpr double REFRESH_SECONDS = 0.5;
constexpr Vec2 MARGIN{6, 4};

}  // namespace

FrameStatistics::FrameStatistics() : Label({}, {.size = 14, .outline = TextOutline{color::BLACK}}) {
    setAnchor(anchor::BOTTOM_LEFT);
    setPosition(MARGIN);
}

void FrameStatistics::addFrame(double seconds, const Renderer::Statistics& drawn) {
    seconds_ += seconds;
    ++frames_;
    if (seconds_ < REFRESH_SECONDS) return;
    // The rate is an average, 30 frames in 0.5 s giving 60.0, while the calls and quads are those
    // of the latest frame.
    setText(fmt::format("{:.1f} fps   {} draw calls   {} quads", frames_ / seconds_, drawn.drawCalls, drawn.quads));
    seconds_ = 0;
    frames_ = 0;
}

}  // namespace reef
