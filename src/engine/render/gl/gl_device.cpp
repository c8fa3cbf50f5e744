#include "engine/render/gl/gl_device.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/gl_texture.h"

namespace reef {
namespace {

constexpr std::array<GLushort, 6> QUAD_INDICES{0, 1, 2, 0, 2, 3};
/// As many as 16-bit indices reach.
constexpr std::size_t QUADS_PER_UPLOAD = 65536 / 4;

const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): the way GL takes an offset
}

void fillIndexBuffer() {
    std::vector<GLushort> indices(QUADS_PER_UPLOAD * QUAD_INDICES.size());
    for (std::size_t i = 0; i < indices.size(); ++i) {
        indices[i] = static_cast<GLushort>(i / QUAD_INDICES.size() * 4 + QUAD_INDICES[i % QUAD_INDICES.size()]);
    }
    const auto bytes = static_cast<GLsizeiptr>(std::span(indices).size_bytes());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, bytes, indices.data(), GL_STATIC_DRAW);
}

void describeAttribute(GLuint attribute, GLint size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, sizeof(Vertex), bufferOffset(offset));
}

}  // namespace

GlDevice::GlDevice(ProgramStatePtr sprite)
    : sprite_(std::move(sprite)), white_(Image({1, 1}, {255, 255, 255, 255}), "white") {
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    fillIndexBuffer();
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    describeAttribute(GlProgram::POSITION, 2, GL_FLOAT, offsetof(Vertex, position));
    describeAttribute(GlProgram::TEX_COORD, 2, GL_FLOAT, offsetof(Vertex, uv));
    describeAttribute(GlProgram::COLOR, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glEnable(GL_BLEND);
    glDisable(GL_DITHER);
    glClearColor(0, 0, 0, 1);
}

GlDevice::~GlDevice() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

void GlDevice::beginFrame(PixelSize size) {
    glViewport(0, 0, size.width, size.height);
    clearScissor();
    testStencil(0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

int GlDevice::draw(const QuadQueue::Sorted& sorted, const ProgramState* forced) {
    int calls = 0;
    std::size_t uploadedFrom = 0;
    std::size_t uploadedTo = 0;
    for (const QuadQueue::Batch& batch : sorted.batches) {
        apply(batch.material, forced);
        for (std::size_t next = batch.first, end = batch.first + batch.count; next < end; ++calls) {
            if (next >= uploadedTo) {
                const auto quads = sorted.quads.subspan(next, std::min(QUADS_PER_UPLOAD, sorted.quads.size() - next));
                upload(quads);
                uploadedFrom = next;
                uploadedTo = next + quads.size();
            }
            const std::size_t count = std::min(end, uploadedTo) - next;
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * QUAD_INDICES.size()), GL_UNSIGNED_SHORT,
                           bufferOffset((next - uploadedFrom) * sizeof QUAD_INDICES));
            next += count;
        }
    }
    return calls;
}

void GlDevice::upload(std::span<const Quad> quads) {
    // Storage made anew at each upload's size cost the driver fresh memory every frame, and every few seconds a frame
    // three times as slow. The storage keeps the size of the largest upload so far instead, and every upload fills all
    // of it: the driver then writes in place, or swaps in storage of the same size that it has just freed. Writing only
    // part of storage that earlier draws still read would make a driver wait or copy, and the no-op driver
    // (GALLIUM_NOOP), on which the CPU figures are measured, overruns its own heap on such writes.
    if (quads.size() > padded_.size()) padded_.resize(quads.size());
    if (quads.size() < padded_.size()) {
        std::ranges::copy(quads, padded_.begin());
        quads = padded_;
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size_bytes()), quads.data(), GL_STREAM_DRAW);
}

void GlDevice::apply(const Material& material, const ProgramState* forced) {
    Texture& texture = material.texture ? *material.texture : white_;
    GlTexture::bind(texture, *this);
    for (const ProgramState* state : {forced, material.program, &std::as_const(*sprite_)}) {
        if (const GlProgram* program = state ? GlProgram::of(state->program(), *this) : nullptr) {
            program->use(state->uniforms(), texture.size());
            break;
        }
    }
    glBlendFunc(GL_ONE, material.blend == BlendMode::additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

Image GlDevice::readPixels(PixelSize size) const {
    Image image(size);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, &image.at(0, 0));
    for (int top = 0, bottom = size.height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(&image.at(0, top), &image.at(0, top) + size.width, &image.at(0, bottom));
    }
    return image;
}

void GlDevice::setScissor(const PixelRect& area) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.x, area.y, area.width, area.height);
}

void GlDevice::clearScissor() {
    glDisable(GL_SCISSOR_TEST);
}

void GlDevice::writeStencil(unsigned bit) {
    glEnable(GL_STENCIL_TEST);
    glStencilMask(bit);
    glClear(GL_STENCIL_BUFFER_BIT);
    glStencilFunc(GL_NEVER, static_cast<GLint>(bit), bit);
    glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
}

void GlDevice::testStencil(unsigned mask, unsigned value) {
    if (mask == 0) return glDisable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, static_cast<GLint>(value), mask);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

}  // namespace reef
