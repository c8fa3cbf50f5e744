#pragma once

#include "asset_builder/sound/score.h"

namespace reef::assets {

/// Plays a score: one channel for an effect, two for a tune, at its loudness and free of clipping.
std::vector<Samples> mixDown(const Score& score);

}  // namespace reef::assets
