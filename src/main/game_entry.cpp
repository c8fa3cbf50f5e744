#include "main/game_entry.h"

#include <cstdio>

#include "app/my_app.h"
#include "engine/base/error.h"
#include "engine/engine.h"
#include "engine/window/display.h"
#include "engine/window/frame_loop.h"

namespace reef {
namespace {

ReefshotOutcome play(const ReefshotLaunch& launch) {
    const Engine engine({.system = {.packagePath = launch.packagePath,
                                    .writablePath = launch.writablePath,
                                    .platform = platformNamed(launch.platform).value(),
                                    .useDesktop = true}});
    try {
        display().open({.handle = launch.window});
        MyApp game;
        launch.afterUpdate ? game.runAfterUpdate() : game.run();
        const bool windowClosed = FrameLoop().run();
        return game.isRestarting() && !windowClosed ? REEFSHOT_UPDATED : REEFSHOT_ENDED;
    } catch (...) {
        reportCurrentException();
        throw;
    }
}

}  // namespace
}  // namespace reef

int reefshot_enter(const ReefshotLaunch* launch) {
    try {
        return reef::play(*launch);
    } catch (const std::exception& error) {
        // Printed whether or not the log is on.
        std::fprintf(stderr, "Reefshot cannot start: %s\n", error.what());
        return REEFSHOT_FAILED;
    }
}
