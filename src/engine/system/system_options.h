#pragma once

#include <string>

#include "engine/system/platform.h"

namespace reef {

/// Where the game finds its files and how much of the machine it may touch. The defaults leave no trace behind.
struct SystemOptions {
    /// Empty: the folder "package" beside the program.
    std::string packagePath;
    /// The writable directory, which also holds the stores. Empty: a temporary one that goes with the engine.
    std::string writablePath;
    Platform platform = Platform::Android;
    /// True uses the desktop's speakers, keyring, clipboard and browser; false gives silence and a `VirtualDevice`.
    bool useDesktop = false;
};

}  // namespace reef
