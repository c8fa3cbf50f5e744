#pragma once

#include "engine/render/renderer.h"
#include "engine/text/label.h"

namespace reef {

/// The frame rate, draw calls and quads, written into the bottom left corner twice a second.
class FrameStatistics : public Label {
public:
    FrameStatistics();

    void addFrame(double seconds, const Renderer::Statistics& drawn);

private:
    double seconds_ = 0;
    int frames_ = 0;
};

}  // namespace reef
