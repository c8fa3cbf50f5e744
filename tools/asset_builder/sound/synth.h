#pragma once

#include <vector>

namespace reef::assets {

constexpr int SAMPLE_RATE = 44100;

using Samples = std::vector<double>;

/// How a note sounds; docs/assets.md explains each field under the attribute of its name.
struct Instrument {
    enum class Wave { sine, triangle, square, saw, noise };
    struct Partial {
        double ratio;
        double level;
    };
    struct Wobble {
        double rate = 0;
        double depth = 0;
    };

    Wave wave = Wave::sine;
    std::vector<Partial> partials;
    double attack = 0;
    double decay = 0;
    double sustain = 0;
    double release = 0;
    double damping = 0;
    double q = 1;
    double cutoff = 0;
    double chorus = 0;
    double bendSemitones = 0;
    double bendTime = 0;
    Wobble vibrato;
    Wobble tremolo;
    std::vector<double> formants;
    double gain = 1;
    double pan = 0;
};

/// Times are in seconds, pitches in hertz.
struct Note {
    double start;
    double length;
    double pitch;
    double endPitch;
};

/// One note, from its start to the end of its release.
Samples play(const Instrument& instrument, const Note& note);

}  // namespace reef::assets
