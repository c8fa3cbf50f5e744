#pragma once

#include <cstddef>
#include <memory>

#include "engine/render/image.h"

namespace reef {

class GlDevice;
class Texture;

/// A texture's copy on the graphics card. One that outlives its device has gone with it.
class GlTexture {
public:
    explicit GlTexture(const GlDevice& device);
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    /// Makes the texture current, first sending whatever of it the card does not have yet.
    static void bind(Texture& texture, const GlDevice& device);
    /// Sends the next band of rows of the texture's first content, of about `pixels` pixels, and makes the texture
    /// current. True once the card has all of it.
    static bool sendBand(Texture& texture, const GlDevice& device, std::size_t pixels);

private:
    std::weak_ptr<const GlDevice> device_;
    unsigned id_ = 0;
    /// The first content while it goes to the card band by band, and how many of its rows are there.
    Image unsent_;
    int rowsSent_ = 0;
};

}  // namespace reef
