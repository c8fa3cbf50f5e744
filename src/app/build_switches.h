#pragma once

namespace reef {

/// What a build is made for. The defaults come from CMake's REEFSHOT_* options; a test may set any of them.
struct BuildSwitches {
    static BuildSwitches ofThisBuild();

    /// Start-up logs: 0 none, 1 less, 2 verbose.
    int DEBUG = 0;
    /// 0 leaves the engine's own rate.
    int frameRate = 0;
    bool showFrameRate = false;
    /// Logs the memory in use every five seconds.
    bool reportMemory = false;
    /// Silences the log once start-up has read its configuration.
    bool releaseBuild = false;
    /// Runs the update bundle builder instead of the game.
    bool USE_ASSETS = false;
    /// Shows uncaught errors on screen.
    bool SHOW_DEBUG_MSG = false;
    /// Marks a build sent for store review.
    bool IS_SUBMIT = false;
};

}  // namespace reef
