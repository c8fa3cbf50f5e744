#pragma once

#include <memory>
#include <vector>

#include "engine/render/program.h"
#include "engine/render/quad_queue.h"

namespace reef {

class GlDevice;
class ProgramCache;

/// Takes a frame's quads from the nodes and draws them in batches. Until it is attached to a graphics context it only
/// counts them, so an engine that shows nothing never starts a driver. The graphics card is told nothing before
/// `endFrame`: texts that are first drawn late in a frame add their glyphs to an atlas page that earlier quads of the
/// frame use, and changing a texture that queued drawing reads makes a software driver finish that drawing first.
class Renderer {
public:
    struct Statistics {
        int drawCalls = 0;
        int quads = 0;
    };

    explicit Renderer(ProgramCache& programs);
    ~Renderer();

    /// Draws into the current OpenGL ES context from now on, which must outlive the renderer.
    void attach();
    bool attached() const { return device_ != nullptr; }

    /// Starts a black picture of that many pixels, over which the design area is stretched.
    void beginFrame(PixelSize size);
    void endFrame();
    /// The picture of the frame just ended.
    Image capture() const;
    /// Of the frame just ended, or so far.
    const Statistics& statistics() const { return statistics_; }
    Vec2 pixelsPerPoint() const { return pixelsPerPoint_; }

    /// Room for a quad above all earlier ones, to be filled (see `placeQuad`) before the next is added.
    Quad& addQuad(const Material& material) { return queue_.add(material); }
    void addQuad(const Material& material, const Quad& quad) { queue_.add(material) = quad; }

    /// Limits drawing to a rectangle of the screen, in design points, within any earlier limit. See `ScissorScope`.
    void pushScissor(const Rect& area);
    void popScissor();

    /// What is drawn next is not shown but forms a stencil: all of it, or for a threshold below 1 only its pixels whose
    /// alpha is above that. Eight stencils can be nested.
    void beginStencil(float alphaThreshold);
    /// What is drawn next shows only inside the stencil just formed, or only outside it.
    void applyStencil(bool inverted);
    void endStencil();

    /// Does now what the first use would do. False only for a program that is known not to build.
    bool prepare(Program& program);
    void prepare(Texture& texture);
    /// Sends the next band of a new texture's rows, of about `pixels` pixels, so that a large one can go to the card
    /// over several frames. True once the card has all of it, and always without a window.
    bool prepare(Texture& texture, std::size_t pixels);

private:
    /// A step that the card is told at the end of the frame.
    struct Step;

    struct Stencil {
        float alphaThreshold = 1;
        bool forming = true;
        bool inverted = false;
    };

    void flush();
    void replay();
    void updateScissor();
    void updateStencil();
    bool formingStencil() const;

    std::shared_ptr<GlDevice> device_;
    ProgramStatePtr sprite_;
    ProgramState alphaTest_;
    QuadQueue queue_;
    PixelSize size_;
    Vec2 pixelsPerPoint_{1, 1};
    std::vector<Rect> scissors_;
    std::vector<Stencil> stencils_;
    /// The frame so far, with every batch's quads counted from its step's first quad.
    std::vector<Step> steps_;
    std::vector<Quad> frameQuads_;
    std::vector<QuadQueue::Batch> frameBatches_;
    Statistics statistics_;
};

Renderer& renderer();

/// Limits drawing, while it lives, to the upright box round `area` as `world` places it.
class ScissorScope {
public:
    ScissorScope(Renderer& renderer, const Affine& world, const Rect& area);
    ~ScissorScope() { renderer_.popScissor(); }
    ScissorScope(const ScissorScope&) = delete;
    ScissorScope& operator=(const ScissorScope&) = delete;

private:
    Renderer& renderer_;
};

}  // namespace reef
