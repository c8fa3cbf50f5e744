#pragma once

#include "asset_builder/package.h"

namespace reef::assets {

/// Merges the features' text files into the table of each language.
void addTexts(const Path& folder, Package& package);

}  // namespace reef::assets
