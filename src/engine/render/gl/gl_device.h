#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/program.h"
#include "engine/render/quad_queue.h"
#include "engine/render/texture.h"

namespace reef {

/// The renderer's hands on OpenGL ES: it turns batches into draw calls. The context must be current for as long as the
/// device lives.
class GlDevice : public std::enable_shared_from_this<GlDevice> {
public:
    /// A rectangle of the window, from its bottom left corner.
    struct PixelRect {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    /// `sprite` draws whatever names no program, or one that does not build.
    explicit GlDevice(ProgramStatePtr sprite);
    ~GlDevice();
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;

    /// Clears the picture to black and lifts every clip.
    void beginFrame(PixelSize size);
    /// Draws the batches, all with `forced` where it is given. Returns the number of draw calls.
    int draw(const QuadQueue::Sorted& sorted, const ProgramState* forced);
    Image readPixels(PixelSize size) const;

    void setScissor(const PixelRect& area);
    void clearScissor();

    /// Clears one bit of the stencil buffer; what is drawn next sets that bit and shows nothing.
    void writeStencil(unsigned bit);
    /// What is drawn next shows only where the stencil bits in `mask` equal those in `value`.
    void testStencil(unsigned mask, unsigned value);

private:
    /// Sends the quads to the start of the vertex buffer.
    void upload(std::span<const Quad> quads);
    void apply(const Material& material, const ProgramState* forced);

    ProgramStatePtr sprite_;
    Texture white_;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    /// As large as the vertex buffer's storage. An upload smaller than that is copied to its start and sent from here,
    /// with what earlier uploads left after it.
    std::vector<Quad> padded_;
};

}  // namespace reef
