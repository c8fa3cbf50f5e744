#pragma once

#include "asset_builder/sound/synth.h"
#include "asset_builder/xml_source.h"

namespace reef::assets {

/// An effect or a tune, as notes for instruments.
struct Score {
    struct Voice {
        Instrument instrument;
        std::vector<Note> notes;
    };

    std::string name;
    std::string source;
    std::string recipe;  ///< equal for scores that sound alike
    std::vector<Voice> voices;
    double loopLength = 0;  ///< in seconds; 0 for an effect
    double loudness = 0;
    double reverb = 0;
};

/// The effects and tunes of a file. `band` holds the instruments that every file may use, and may be null.
std::vector<Score> scoresOf(const XmlSource& file, pugi::xml_node band);

}  // namespace reef::assets
