#include "engine/render/gl/gl_texture.h"

#include <GLES2/gl2.h>

#include "engine/render/gl/gl_device.h"
#include "engine/render/texture.h"

namespace reef {

GlTexture::GlTexture(const GlDevice& device) : device_(device.weak_from_this()) {
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlTexture::~GlTexture() {
    if (!device_.expired()) glDeleteTextures(1, &id_);
}

void GlTexture::bind(Texture& texture, const GlDevice& device) {
    if (texture.uploaded_) {
        glBindTexture(GL_TEXTURE_2D, texture.uploaded_->id_);
    } else {
        texture.uploaded_ = std::make_unique<GlTexture>(device);
        const Image image = texture.takeImage();
        const auto [width, height] = image.size();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, &image.at(0, 0));
    }
    for (const auto& [x, y, image] : texture.patches_) {
        const auto [width, height] = image.size();
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, &image.at(0, 0));
    }
    texture.patches_.clear();
}

}  // namespace reef
