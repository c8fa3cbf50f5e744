/*
 * Copies the `REEFSHOT_*` macros into a `BuildSwitches`, so the values are fixed at compile time,
 * while each caller gets its own copy to change.
 */
#include "app/build_switches.h"

#include "build_switch_values.h"

namespace reef {

BuildSwitches BuildSwitches::ofThisBuild() {
    return {
        .DEBUG = REEFSHOT_DEBUG,
        .frameRate = REEFSHOT_FRAME_RATE,
        .showFrameRate = REEFSHOT_SHOW_FRAME_RATE,
        .reportMemory = REEFSHOT_REPORT_MEMORY,
        .releaseBuild = REEFSHOT_RELEASE_BUILD,
        .USE_ASSETS = REEFSHOT_USE_ASSETS,
        .SHOW_DEBUG_MSG = REEFSHOT_SHOW_DEBUG_MSG,
        .IS_SUBMIT = REEFSHOT_IS_SUBMIT,
    };
}

}  // namespace reef
