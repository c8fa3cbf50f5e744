/*
 * Opens the one window and draws the scene and an overlay through the renderer, each root under
 * its own guard.
 */
#include "engine/window/display.h"

#include "engine/base/error.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace reef {

void Display::open(const WindowOptions& options) {
    if (window_) fail("the window is already open");
    window_ = std::make_unique<Window>(options);
    renderer().attach();
}

void Display::draw(Node* overlay) {
    Renderer& target = renderer();
    target.beginFrame(window_ ? window_->drawableSize() : DESIGN_PIXELS);
    for (Node* root : {engine().scene(), overlay}) {
        if (root != nullptr) guarded([&] { root->visit(target, {}); });
    }
    target.endFrame();
}

Image Display::capture() {
    // The window has to come before the drawing, or there would be no pixels to read back.
    if (!window_) open({.offscreen = true});
    draw();
    return renderer().capture();
}

}  // namespace reef
