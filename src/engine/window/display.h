#pragma once

#include <memory>

#include "engine/window/window.h"

namespace reef {

class Node;

/// Where the running scene is drawn. It has no window, and no graphics driver is started, until one is opened.
class Display {
public:
    /// Only once for an engine.
    void open(const WindowOptions& options = {});
    /// Null before `open`.
    Window* window() const { return window_.get(); }

    /// Draws the running scene, and then `overlay`, without showing it. Without a window every node still draws and the
    /// renderer counts, but no pixel is made.
    void draw(Node* overlay = nullptr);
    /// A picture of the running scene as it is now. Opens an offscreen window when there is none.
    Image capture();

    /// Whether the frame loop writes its figures into a corner of the screen.
    bool showsStatistics() const { return showsStatistics_; }
    void setShowsStatistics(bool shows) { showsStatistics_ = shows; }

private:
    std::unique_ptr<Window> window_;
    bool showsStatistics_ = false;
};

Display& display();

}  // namespace reef
