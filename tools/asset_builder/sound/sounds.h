#pragma once

#include "asset_builder/cache.h"
#include "asset_builder/package.h"

namespace reef::assets {

/// Adds the effects and tunes of the sound folder. The cache must outlive the package.
void addSounds(const Path& folder, const Cache& cache, Package& package);

}  // namespace reef::assets
