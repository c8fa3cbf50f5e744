/*
 * Holds a picture as pixels, as encoded bytes or as a running decode, at most one of them at a
 * time, and hands it over once through `takeImage`. Patches are only checked and queued here, in
 * the order they were written.
 */
#include "engine/render/texture.h"

#include <SDL_thread.h>

#include <utility>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/render/gl/gl_texture.h"

namespace reef {

Texture::Texture(Image image, std::string name)
    : name_(std::move(name)), size_(image.size()), image_(std::move(image)) {}

Texture::Texture(std::string encoded, PixelSize size, std::string name)
    : name_(std::move(name)), size_(size), encoded_(std::move(encoded)) {}

Texture::~Texture() = default;

TexturePtr Texture::blank(PixelSize size) {
    return std::make_shared<Texture>(std::string(), size, "blank");
}

void Texture::write(int x, int y, Image patch) {
    const PixelSize size = patch.size();
    if (x < 0 || y < 0 || x + size.width > size_.width || y + size.height > size_.height) {
        fail("a patch of {} x {} at ({}, {}) leaves the texture {}", size.width, size.height, x, y, name_);
    }
    if (!patch.empty()) patches_.push_back({x, y, std::move(patch)});
}

void Texture::decodeAhead() {
    // No bytes are left when the texture was made blank or from pixels, or when its content has
    // already been taken.
    if (encoded_.empty() || decoding_.valid()) return;
    decoding_ = std::async(std::launch::async, [bytes = std::exchange(encoded_, {})] {
        auto image = Image::decode(bytes);
        // SDL frees a thread's error text by itself only on threads that it started.
        SDL_TLSCleanup();
        return image;
    });
}

Image Texture::takeImage() {
    if (!image_.empty()) return std::exchange(image_, {});
    if (encoded_.empty() && !decoding_.valid()) return Image(size_);
    auto decoded = decoding_.valid() ? decoding_.get() : Image::decode(std::exchange(encoded_, {}));
    // Another size than the promised one counts as damage, because `size_` has been given out and
    // patches were checked against it.
    if (decoded && decoded->size() == size_) return std::move(*decoded);
    warn("cannot decode the image {}", name_);
    return Image(size_);
}

}  // namespace reef
