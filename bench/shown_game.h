#pragma once

#include "bench/bench.h"
#include "engine/window/display.h"
#include "support/game.h"
#include "support/player.h"

namespace reef::bench {

/// A client as it is shipped: drawing into a window, without the log, and with every view that a screen may open.
struct ShownGame : test::Game {
    ShownGame() {
        options.switches.DEBUG = 0;
        options.beforeStart = [] { display().open({.offscreen = true}); };
        tolerateUnbuiltViews();
    }

    /// One frame of the game and of the local server beside it.
    void frame() {
        server.step(test::Player::FRAME);
        playFrame();
    }
};

}  // namespace reef::bench
