// A code package that plays no game: it prints how it was entered. Where the writable root holds "next.zip" it installs
// that, as an update would. It is built twice, with different values of PROBE_NAME.

#include <cstdio>
#include <string>

#include "main/game_entry.h"

/// An inline static: the kind of value that a second package would share with the first, were they built wrongly.
inline const char* packageName() {
    static const char* name = PROBE_NAME;
    return name;
}

int reefshot_enter(const ReefshotLaunch* launch) {
    std::printf("%s on %s, afterUpdate %d, window %p\n", packageName(), launch->platform, launch->afterUpdate,
                launch->window);
    const std::string root = std::string(launch->writablePath) + "fishData/";
    const bool installed = std::rename((root + "next.zip").c_str(), (root + "res/" PACKAGE_FILE).c_str()) == 0;
    return installed ? REEFSHOT_UPDATED : REEFSHOT_ENDED;
}
