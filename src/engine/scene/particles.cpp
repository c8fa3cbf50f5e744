/*
 * Runs a particle system from a loaded recipe and draws it. Entering the scene starts a ticker
 * that calls `update` each frame; that ages and moves the living particles, bears new ones and may
 * take the node out of the scene. `draw` only reads the list and turns each particle into one
 * quad. `emit` alone advances `elapsed_` and `owed_`, which settle when emission ends and how many
 * births are due.
 */
#include "engine/scene/particles.h"

#include <algorithm>

#include "engine/scene/brush.h"

namespace reef {
namespace {

// Warm-up runs in whole steps: 0.12 seconds take three of them and so run 0.15.
constexpr float WARM_UP_STEP = 0.05f;
// Keeps a life above zero when its variance would not, because `draw` divides the age by it.
constexpr float SHORTEST_LIFE = 0.02f;

// The share must lie within 0 to 1, or the result may not fit a byte. Fractions are cut off:
// halfway from 0 to 255 is 127.
std::uint8_t mixChannel(float from, float to, float share) {
    return static_cast<std::uint8_t>(from + (to - from) * share);
}

}  // namespace

Particles::Particles(std::string_view file) : recipe_(ParticleRecipe::load(file)), random_(std::random_device()()) {
    particles_.reserve(recipe_.maxParticles);
}

void Particles::onEnter() {
    ticker_ = everyFrame([this](float seconds) { update(seconds); });
}

void Particles::update(float seconds) {
    // Not on entering: the caller places the node after adding it.
    for (; recipe_.warmUp > 0; recipe_.warmUp -= WARM_UP_STEP) {
        // The warm-up is used up in this node's own copy of the recipe, so it runs once, even if
        // the node enters a scene again.
        move(WARM_UP_STEP);
        emit(WARM_UP_STEP);
    }
    // Moving comes first, so that a newborn particle is drawn at age 0, where it was born.
    move(seconds);
    emit(seconds);
    if (removesItself_ && isFinished()) removeFromParent();
}

void Particles::move(float seconds) {
    // Exponential, so that the loss does not depend on the frame rate: with a drag of 1, half a
    // second keeps about 0.61 of the speed, in one step or in ten.
    const float keptSpeed = std::exp(-recipe_.drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + recipe_.gravity * seconds) * keptSpeed;
        particle.offset += particle.velocity * seconds;
    }
    // Those that remain have an age below their life, which keeps the progress in `draw` below 1.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Particles::emit(float seconds) {
    if (!isEmitting()) return;
    // The last step counts only the time that is left: at 100 a second, with 0.05 seconds to go, a
    // step of 0.1 owes 5 particles and not 10.
    owed_ += recipe_.emissionRate * (recipe_.duration < 0 ? seconds : std::min(seconds, recipe_.duration - elapsed_));
    elapsed_ += seconds;
    const Vec2 origin = space_ == Space::screen ? toWorld({}) : transform().apply(Vec2{});
    // The fraction is carried over: at 30 a second and 60 frames a second, a particle is born
    // every second frame.
    for (; owed_ >= 1 && particles_.size() < recipe_.maxParticles; --owed_) particles_.push_back(bear(origin));
    // A full system saves up no burst.
    owed_ = std::min(owed_, 1.0f);
}

float Particles::jitter() {
    return std::uniform_real_distribution<float>(-1, 1)(random_);
}

Particles::Particle Particles::bear(Vec2 origin) {
    const float angle = toRadians(pick(recipe_.angle));
    // One draw for both sizes, so that a large particle stays a large one.
    const float largeness = jitter();
    return {.origin = origin,
            .offset = {pick(recipe_.x), pick(recipe_.y)},
            .velocity = Vec2{std::cos(angle), std::sin(angle)} * pick(recipe_.speed),
            .life = std::max(pick(recipe_.life), SHORTEST_LIFE),
            .startSize = std::max(0.0f, recipe_.startSize.mean + recipe_.startSize.variance * largeness),
            .endSize = std::max(0.0f, recipe_.endSize.mean + recipe_.endSize.variance * largeness),
            .rotation = pick(recipe_.rotation),
            .spin = pick(recipe_.spin)};
}

Color Particles::colorAt(float progress) const {
    const Color from = recipe_.startColor;
    const Color to = recipe_.endColor;
    // With a `fadeIn` of 0 the comparison fails first, so nothing is divided by zero. With 0.2, a
    // progress of 0.1 gives half the alpha.
    const float appeared = progress < recipe_.fadeIn ? progress / recipe_.fadeIn : 1;
    return {mixChannel(from.r, to.r, progress), mixChannel(from.g, to.g, progress), mixChannel(from.b, to.b, progress),
            mixChannel(0, mixChannel(from.a, to.a, progress), appeared)};
}

void Particles::draw(Renderer& renderer, const DrawState& state) {
    if (!recipe_.image || recipe_.image->content.width <= 0) return;
    const SpriteFrame& image = *recipe_.image;
    const Brush brush = brushOf(*this, state, recipe_.blend);
    // In parent space the birthplaces follow the parent as it is now; in screen space they are
    // used unchanged.
    const Affine spaceToScreen = space_ == Space::parent && parent() ? parent()->worldTransform() : Affine{};
    const Vec2 corner = image.content.origin() - image.size.center();
    const Rect area{corner.x, corner.y, image.content.width, image.content.height};

    for (const Particle& particle : particles_) {
        const float progress = particle.age / particle.life;
        const float scale =
            (particle.startSize + (particle.endSize - particle.startSize) * progress) / image.size.width;
        const float angle = toRadians(particle.rotation + particle.spin * particle.age);
        const Vec2 turn = Vec2{std::cos(angle), std::sin(angle)} * scale;
        const Vec2 origin = spaceToScreen.apply(particle.origin);
        // The node's present turn and scale, but the particle's own birthplace: turning the node
        // also turns the particles already in flight.
        const Affine emitter{brush.world.a, brush.world.b, brush.world.c, brush.world.d, origin.x, origin.y};
        placeQuad(renderer.addQuad({image.texture.get(), brush.program, brush.blend}),
                  emitter * Affine{turn.x, -turn.y, turn.y, turn.x, particle.offset.x, particle.offset.y}, area,
                  image.uv, premultiplied(tinted(colorAt(progress), brush.color)));
    }
}

}  // namespace reef
