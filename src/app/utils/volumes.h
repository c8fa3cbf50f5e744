#pragma once

namespace reef {

/// The player's two volumes in percent, which the device keeps between runs.
struct Volumes {
    int sound = 25;
    int music = 100;

    static Volumes stored();
    void store() const;
    /// Hands both to the audio engine.
    void apply() const;
};

}  // namespace reef
