#pragma once

#include "asset_builder/cache.h"
#include "asset_builder/package.h"

namespace reef::assets {

/// Adds the images, sheets and fonts that the art folder exports. The cache must outlive the package.
void addArt(const Path& folder, const Cache& cache, Package& package);

}  // namespace reef::assets
