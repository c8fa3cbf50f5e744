#pragma once

#include <memory>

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

private:
    std::weak_ptr<const GlDevice> device_;
    unsigned id_ = 0;
};

}  // namespace reef
