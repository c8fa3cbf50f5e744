#include "main/game_entry.h"

#include <cstddef>
#include <cstdio>

#include "app/my_app.h"
#include "app/utils/payment_desk.h"
#include "engine/base/error.h"
#include "engine/engine.h"
#include "engine/window/display.h"
#include "engine/window/frame_loop.h"

namespace reef {
namespace {

/// Empty when the launcher is older than the field.
std::string paymentDeskOf(const ReefshotLaunch& launch) {
    const bool known = launch.size >= offsetof(ReefshotLaunch, paymentDesk) + sizeof(launch.paymentDesk);
    return known && launch.paymentDesk != nullptr ? launch.paymentDesk : "";
}

ReefshotOutcome play(const ReefshotLaunch& launch) {
    const Engine engine({.system = {.packagePath = launch.packagePath,
                                    .writablePath = launch.writablePath,
                                    .platform = platformNamed(launch.platform).value(),
                                    .useDesktop = true}});
    try {
        display().open({.handle = launch.window});
        MyApp game;
        const PaymentDesk paymentDesk(paymentDeskOf(launch));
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
