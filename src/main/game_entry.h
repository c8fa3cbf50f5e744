#pragma once

// The line between the launcher and a code package. An installed launcher enters packages built years later, so only C
// types cross it, and nothing here may change except by adding fields at the end of the record.

#define REEFSHOT_ENTRY_NAME "reefshot_enter"

extern "C" {

struct ReefshotLaunch {
    /// The size of this record as the launcher knows it.
    unsigned size;
    /// An `SDL_Window` whose OpenGL ES context is current. Both stay the launcher's.
    void* window;
    /// Both end in "/".
    const char* packagePath;
    const char* writablePath;
    /// "android", "ios", "windows" or "mac".
    const char* platform;
    /// Not 0 when the previous package has just installed an update.
    int afterUpdate;
    /// Where the desktop's stand-in for the payment channels has orders settled; null or empty cancels every payment.
    const char* paymentDesk;
};

enum ReefshotOutcome {
    REEFSHOT_ENDED = 0,
    /// The reason has been printed.
    REEFSHOT_FAILED = 1,
    /// The launcher is to load the code package again and enter it with `afterUpdate` set.
    REEFSHOT_UPDATED = 2,
};

/// Runs the game until it ends, and gives a `ReefshotOutcome`.
using ReefshotEntry = int(const ReefshotLaunch* launch);

[[gnu::visibility("default")]] ReefshotEntry reefshot_enter;
}
