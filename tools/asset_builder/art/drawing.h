#pragma once

#include "asset_builder/art/image.h"
#include "asset_builder/cache.h"

namespace reef::assets {

/// How a creature that points down is bent in one frame. Distances are in points.
struct Bend {
    double swing = 0;
    double waveLength = 1;
    double stillShare = 0.3;
    double phase = 0;
    double curl = 0;
    double flapDown = 0;
    double flapInward = 0;

    bool isStraight() const { return swing == 0 && curl == 0 && flapDown == 0 && flapInward == 0; }
};

/// All that it takes to draw one picture.
struct Drawing {
    std::string svg;
    int width = 0;
    int height = 0;
    Bend bend;

    /// Equal for drawings that come out alike.
    std::string recipe() const;

    /// The picture as PNG, from the cache when it has been drawn before.
    std::string png(const Cache& cache) const;
    Image image(const Cache& cache) const { return Image::fromPng(png(cache)); }
};

}  // namespace reef::assets
