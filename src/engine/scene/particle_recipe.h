#pragma once

#include <cstddef>
#include <string_view>

#include "engine/render/sprite_frame.h"

namespace reef {

/// What a particle file says; docs/rendering.md lists its keys. Times are in seconds and angles in degrees.
struct ParticleRecipe {
    /// A value from which each particle's own differs by up to `variance`, either way.
    struct Spread {
        float mean = 0;
        float variance = 0;
    };

    /// A file that is missing or makes no sense is an error.
    static ParticleRecipe load(std::string_view file);

    SpriteFramePtr image;
    BlendMode blend = BlendMode::normal;
    std::size_t maxParticles = 0;
    float emissionRate = 0;
    /// Negative: for ever.
    float duration = -1;
    /// How long the system has already run when it is first seen.
    float warmUp = 0;

    Spread life;
    Spread x;
    Spread y;
    Spread angle;
    Spread speed;
    Vec2 gravity;
    float drag = 0;

    Spread startSize;
    Spread endSize;
    Spread rotation;
    Spread spin;
    Color startColor;
    Color endColor;
    /// The share of its life over which a particle appears.
    float fadeIn = 0;
};

}  // namespace reef
