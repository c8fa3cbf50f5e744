#pragma once

#include "engine/input/touch_dispatcher.h"
#include "support/picture_test.h"

namespace reef::test {

/// An empty scene and a finger.
class TouchTest : public PictureTest {
protected:
    static void tap(Vec2 point) {
        touches().begin(point);
        touches().end(point);
    }

    /// Moves the finger, which stays down, in even steps of one frame.
    static void slide(Vec2 from, Vec2 to, int frames = 10) {
        touches().begin(from);
        for (int i = 1; i <= frames; ++i) {
            engine().step(Engine::DEFAULT_FRAME_INTERVAL);
            touches().move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
        }
    }

    /// Lifts the finger at full speed.
    static void fling(Vec2 from, Vec2 to) {
        slide(from, to, 4);
        touches().end(to);
    }

    /// Comes to rest before lifting the finger.
    void drag(Vec2 from, Vec2 to) {
        slide(from, to);
        run(0.2);
        touches().end(to);
    }
};

}  // namespace reef::test
