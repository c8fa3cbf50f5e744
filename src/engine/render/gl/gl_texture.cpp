/*
 * Puts pictures on the graphics card: as a blank cleared there, whole, or in bands of rows over
 * several calls. `sendBand` creates the GL texture on its first call and leaves it bound on every
 * path, while `unsent_` and `rowsSent_` carry the progress between calls. `bind` is the step
 * before drawing, and the only one that sends the waiting patches. The GL calls act on whatever is
 * bound to GL_TEXTURE_2D, so nothing may bind another texture in between.
 */
#include "engine/render/gl/gl_texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <limits>

#include "engine/render/gl/gl_device.h"
#include "engine/render/texture.h"

namespace reef {
namespace {

/// Makes the bound texture transparent on the card, which spares sending it a picture of zeros: a glyph page's is 4 MB.
/// False where the card cannot draw into it.
bool clearOnCard(GLuint texture) {
    GLint drawnInto = 0;
    // This can run in the middle of a frame that is drawn into another framebuffer, so the current
    // one is noted here and bound again at the end.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawnInto);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        // The frame being drawn may have set both.
        const GLboolean scissors = glIsEnabled(GL_SCISSOR_TEST);
        std::array<GLfloat, 4> clearColor{};
        glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColor.data());
        // A scissor would limit the clear to its rectangle. The clear colour must be put back
        // because GlDevice sets it only in its constructor, and beginFrame relies on it.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        glClearColor(clearColor[0], clearColor[1], clearColor[2], clearColor[3]);
        if (scissors == GL_TRUE) glEnable(GL_SCISSOR_TEST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawnInto));
    glDeleteFramebuffers(1, &framebuffer);
    return complete;
}

}  // namespace

// Leaves the new texture bound, which sendBand counts on when it goes straight to glTexImage2D.
GlTexture::GlTexture(const GlDevice& device) : device_(device.weak_from_this()) {
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    // GL's default minifying filter wants mipmaps, and without them the texture would count as
    // incomplete. OpenGL ES 2 also asks for clamping where a side is not a power of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlTexture::~GlTexture() {
    if (!device_.expired()) glDeleteTextures(1, &id_);
}

bool GlTexture::sendBand(Texture& texture, const GlDevice& device, std::size_t pixels) {
    if (texture.uploaded_) {
        glBindTexture(GL_TEXTURE_2D, texture.uploaded_->id_);
    } else {
        texture.uploaded_ = std::make_unique<GlTexture>(device);
        if (texture.startsTransparent()) {
            const auto [width, height] = texture.size();
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            // If the card cannot clear it, the code below defines the storage again and sends the
            // picture itself.
            if (clearOnCard(texture.uploaded_->id_)) return true;
        }
        Image image = texture.takeImage();
        const auto [width, height] = image.size();
        if (static_cast<std::size_t>(width) * static_cast<std::size_t>(height) <= pixels) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, &image.at(0, 0));
            return true;
        }
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        texture.uploaded_->unsent_ = std::move(image);
    }
    GlTexture& sent = *texture.uploaded_;
    if (sent.unsent_.empty()) return true;
    const auto [width, height] = sent.unsent_.size();
    // With 100000 pixels and a width of 2048 a band has 48 rows. A budget smaller than one row
    // still sends one, so that every call makes progress.
    const auto rowsPerBand = static_cast<int>(std::max<std::size_t>(pixels / static_cast<std::size_t>(width), 1));
    const int rows = std::min(rowsPerBand, height - sent.rowsSent_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, sent.rowsSent_, width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    &sent.unsent_.at(0, sent.rowsSent_));
    sent.rowsSent_ += rows;
    if (sent.rowsSent_ < height) return false;
    // Frees the memory, and the empty image tells later calls that nothing is left to send.
    sent.unsent_ = {};
    return true;
}

void GlTexture::bind(Texture& texture, const GlDevice& device) {
    sendBand(texture, device, std::numeric_limits<std::size_t>::max());
    // Patches lie over the first content, so they must follow it, in their stored order: where two
    // overlap, the later one shows.
    for (const auto& [x, y, image] : texture.patches_) {
        const auto [width, height] = image.size();
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, &image.at(0, 0));
    }
    texture.patches_.clear();
}

}  // namespace reef
