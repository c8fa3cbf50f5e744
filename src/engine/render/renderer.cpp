/*
 * Records a frame as a list of steps and plays them to the device at the end. Quads collect in the
 * queue, and every change of scissor or stencil first flushes them into a draw step, so that they
 * keep the limits they were added under. `beginFrame` drops what is left over, while `endFrame`
 * flushes once more and lets `replay` carry out the steps in order. Without a device, quads and
 * batches are counted and no step is recorded.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/base/error.h"
#include "engine/render/gl/gl_device.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/gl_texture.h"
#include "engine/render/program_cache.h"

namespace reef {
namespace {

// Each nesting level owns one bit, numbered by its place in `stencils_`.
constexpr std::size_t STENCIL_BITS = 8;

int nearestPixel(float points, float pixelsPerPoint) {
    return static_cast<int>(std::lround(points * pixelsPerPoint));
}

}  // namespace

struct Renderer::Step {
    enum class Kind { draw, setScissor, clearScissor, writeStencil, testStencil };

    Kind kind = Kind::draw;
    /// Of a draw: where its quads and batches start in the frame's lists, and how many there are.
    std::size_t firstQuad = 0;
    std::size_t quadCount = 0;
    std::size_t firstBatch = 0;
    std::size_t batchCount = 0;
    /// Of a draw that forms a stencil from the pixels above a threshold.
    std::optional<float> alphaThreshold;
    // Of a `setScissor`: left, bottom, width and height in pixels.
    GlDevice::PixelRect scissor;
    // Of a `writeStencil`, the one bit of the level being formed; of a `testStencil`, the bits of
    // all open levels.
    unsigned stencilBits = 0;
    unsigned stencilValue = 0;
};

// `alphaTest_` is a state of the renderer's own, because `replay` writes thresholds into it; the
// sprite's state is the shared one.
Renderer::Renderer(ProgramCache& programs)
    : sprite_(programs.sharedState(ProgramCache::SPRITE)), alphaTest_(programs.find(ProgramCache::ALPHA_TEST)) {
    // As large as the queue's, so that the busiest frame of a room, its first bomb, does not grow the frame's lists.
    frameQuads_.reserve(QuadQueue::FIRST_CAPACITY);
    frameBatches_.reserve(QuadQueue::FIRST_CAPACITY);
}

// Defined here because destroying the list of steps needs the complete `Step`.
Renderer::~Renderer() = default;

void Renderer::attach() {
    if (!device_) device_ = std::make_shared<GlDevice>(sprite_);
}

void Renderer::beginFrame(PixelSize size) {
    // An error may have cut the last frame short.
    queue_.take();
    scissors_.clear();
    stencils_.clear();
    steps_.clear();
    frameQuads_.clear();
    frameBatches_.clear();

    size_ = size;
    pixelsPerPoint_ = {static_cast<float>(size.width) / SCREEN_SIZE.width,
                       static_cast<float>(size.height) / SCREEN_SIZE.height};
    statistics_ = {};
    if (device_) device_->beginFrame(size);
}

void Renderer::endFrame() {
    flush();
    if (device_) replay();
}

Image Renderer::capture() const {
    if (!device_) fail("there is no picture without a window");
    return device_->readPixels(size_);
}

void Renderer::flush() {
    if (queue_.empty()) return;
    const QuadQueue::Sorted sorted = queue_.take();
    statistics_.quads += static_cast<int>(sorted.quads.size());
    if (!device_) {
        // A batch counts as one draw call here; with a device, `replay` adds the number that
        // `draw` returns.
        statistics_.drawCalls += static_cast<int>(sorted.batches.size());
        return;
    }
    // The threshold goes into the step because `stencils_` will have changed by the time of the
    // replay. At 1 or above there is no alpha test.
    const bool testsAlpha = formingStencil() && stencils_.back().alphaThreshold < 1;
    steps_.push_back({.kind = Step::Kind::draw,
                      .firstQuad = frameQuads_.size(),
                      .quadCount = sorted.quads.size(),
                      .firstBatch = frameBatches_.size(),
                      .batchCount = sorted.batches.size(),
                      .alphaThreshold = testsAlpha ? std::optional(stencils_.back().alphaThreshold) : std::nullopt});
    // Batches keep their own numbering. If 10 quads came before, the step starts at 10, and its
    // batch with `first` 3 begins at quad 13 of the frame.
    frameQuads_.insert(frameQuads_.end(), sorted.quads.begin(), sorted.quads.end());
    frameBatches_.insert(frameBatches_.end(), sorted.batches.begin(), sorted.batches.end());
}

void Renderer::replay() {
    const std::span<const Quad> quads(frameQuads_);
    const std::span<const QuadQueue::Batch> batches(frameBatches_);
    for (const Step& step : steps_) {
        switch (step.kind) {
            case Step::Kind::draw:
                // All alpha-tested steps share one state, so each sets its threshold just before
                // its own draw.
                if (step.alphaThreshold) alphaTest_.setUniform("u_alphaThreshold", std::array{*step.alphaThreshold});
                statistics_.drawCalls += device_->draw(
                    {quads.subspan(step.firstQuad, step.quadCount), batches.subspan(step.firstBatch, step.batchCount)},
                    step.alphaThreshold ? &alphaTest_ : nullptr);
                break;
            case Step::Kind::setScissor: device_->setScissor(step.scissor); break;
            case Step::Kind::clearScissor: device_->clearScissor(); break;
            case Step::Kind::writeStencil: device_->writeStencil(step.stencilBits); break;
            case Step::Kind::testStencil: device_->testStencil(step.stencilBits, step.stencilValue); break;
        }
    }
    steps_.clear();
}

void Renderer::pushScissor(const Rect& area) {
    flush();
    // Each entry is already cut to the one below it, so a nested area can only shrink: 50 to 150
    // inside 0 to 100 leaves 50 to 100. Popping therefore needs no new calculation.
    scissors_.push_back(area.intersection(scissors_.empty() ? rectOf(SCREEN_SIZE) : scissors_.back()));
    updateScissor();
}

void Renderer::popScissor() {
    flush();
    scissors_.pop_back();
    updateScissor();
}

void Renderer::updateScissor() {
    if (!device_) return;
    if (scissors_.empty()) return steps_.push_back({.kind = Step::Kind::clearScissor});
    const Rect& area = scissors_.back();
    const int left = nearestPixel(area.x, pixelsPerPoint_.x);
    const int bottom = nearestPixel(area.y, pixelsPerPoint_.y);
    // The edges are rounded, not the width, so that neighbouring areas meet exactly. At 1.5 pixels
    // a point, an area from 1 to 2 covers pixels 2 to 3, and the next one starts at 3.
    steps_.push_back({.kind = Step::Kind::setScissor,
                      .scissor = {left, bottom, nearestPixel(area.x + area.width, pixelsPerPoint_.x) - left,
                                  nearestPixel(area.y + area.height, pixelsPerPoint_.y) - bottom}});
}

bool Renderer::formingStencil() const {
    return !stencils_.empty() && stencils_.back().forming;
}

void Renderer::beginStencil(float alphaThreshold) {
    if (stencils_.size() == STENCIL_BITS) fail("more than {} stencil clips are nested", STENCIL_BITS);
    if (formingStencil()) fail("a stencil holds a stencil clip");
    flush();
    // The number of stencils already open picks the bit: with two open, the third writes 1 << 2,
    // which is 4.
    if (device_) steps_.push_back({.kind = Step::Kind::writeStencil, .stencilBits = 1U << stencils_.size()});
    stencils_.push_back({.alphaThreshold = alphaThreshold});
}

void Renderer::applyStencil(bool inverted) {
    // This must come while `forming` is still set, since `flush` reads it to decide on the alpha
    // test.
    flush();
    stencils_.back().forming = false;
    stencils_.back().inverted = inverted;
    updateStencil();
}

void Renderer::endStencil() {
    flush();
    stencils_.pop_back();
    updateStencil();
}

// Builds one test for all open levels. With three of them and the middle one inverted, the bits
// are 7 and the value is 5. With none left, both are 0.
void Renderer::updateStencil() {
    unsigned inside = 0;
    for (std::size_t level = 0; level < stencils_.size(); ++level) {
        if (!stencils_[level].inverted) inside |= 1U << level;
    }
    if (device_) {
        steps_.push_back(
            {.kind = Step::Kind::testStencil, .stencilBits = (1U << stencils_.size()) - 1, .stencilValue = inside});
    }
}

bool Renderer::prepare(Program& program) {
    return !device_ || GlProgram::of(program, *device_);
}

void Renderer::prepare(Texture& texture) {
    if (device_) GlTexture::bind(texture, *device_);
}

bool Renderer::prepare(Texture& texture, std::size_t pixels) {
    return !device_ || GlTexture::sendBand(texture, *device_, pixels);
}

// The destructor pops what is pushed here, so the renderer must outlive the scope.
ScissorScope::ScissorScope(Renderer& renderer, const Affine& world, const Rect& area) : renderer_(renderer) {
    renderer.pushScissor(world.apply(area));
}

}  // namespace reef
