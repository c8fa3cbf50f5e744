#pragma once

#include "asset_builder/cache.h"

namespace reef::assets {

struct ContactSheetOptions {
    std::vector<Path> files;
    Path output;
    double zoom = 1;
    std::string only;
};

/// Shows an artist the images of some files, each on its bounds and above its name, over the blue of the sea.
void writeContactSheet(const ContactSheetOptions& options, const Cache& cache);

}  // namespace reef::assets
