#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/geometry.h"
#include "engine/render/image.h"

namespace reef {

class GlTexture;

/// A picture that can be drawn. It is decoded and sent to the graphics card only when it is first needed there, so a
/// run that never draws pays for neither.
class Texture {
public:
    /// A texture of pixels that are at hand; `name` is for messages.
    explicit Texture(Image image, std::string name = {});
    /// A texture of a file's still encoded content, whose header promises `size`.
    Texture(std::string encoded, PixelSize size, std::string name);
    ~Texture();

    /// A transparent texture to be filled with `write`.
    static std::shared_ptr<Texture> blank(PixelSize size);

    const std::string& name() const { return name_; }
    PixelSize size() const { return size_; }
    Size sizeInPoints() const { return {static_cast<float>(size_.width), static_cast<float>(size_.height)}; }

    /// Replaces the pixels whose top left corner is (x, y). The patch must lie inside the texture.
    void write(int x, int y, Image patch);
    /// Starts decoding the file's content on another thread, so that the frame that first draws the texture finds
    /// its pixels ready, or nearly so.
    void decodeAhead();

private:
    friend class GlTexture;

    struct Patch {
        int x = 0;
        int y = 0;
        Image image;
    };

    /// The first content, handed over once; transparent for a blank texture or a damaged file.
    Image takeImage();
    /// Whether the first content is known to be all transparent without making it, as a blank texture's is.
    bool startsTransparent() const { return image_.empty() && encoded_.empty() && !decoding_.valid(); }

    std::string name_;
    PixelSize size_;
    std::string encoded_;
    std::future<std::optional<Image>> decoding_;
    Image image_;
    std::vector<Patch> patches_;
    std::unique_ptr<GlTexture> uploaded_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace reef
