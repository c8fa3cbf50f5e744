#pragma once

#include <random>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/particle_recipe.h"

namespace reef {

/// A particle system from a property list, emitting from this node's origin while it is in the scene. The node's
/// rotation and scale turn and scale the whole effect.
class Particles : public Node {
public:
    /// Where a particle stays when the emitter moves on: where it was born on the screen, or in the emitter's parent.
    enum class Space { screen, parent };

    explicit Particles(std::string_view file);

    void setSpace(Space space) { space_ = space; }
    /// The node then removes itself once it has finished.
    void setRemoveWhenFinished(bool removes) { removesItself_ = removes; }

    std::size_t count() const { return particles_.size(); }
    /// Its duration is over and its last particle has died.
    bool isFinished() const { return !isEmitting() && particles_.empty(); }

protected:
    void onEnter() override;
    void onExit() override { cancel(ticker_); }
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Particle {
        /// Where the emitter stood at its birth, in the chosen space.
        Vec2 origin;
        /// From there, in the emitter's own space.
        Vec2 offset;
        Vec2 velocity;
        float age = 0;
        float life = 0;
        float startSize = 0;
        float endSize = 0;
        float rotation = 0;
        float spin = 0;
    };

    bool isEmitting() const { return recipe_.duration < 0 || elapsed_ < recipe_.duration; }
    void update(float seconds);
    void move(float seconds);
    void emit(float seconds);
    Particle bear(Vec2 origin);
    float jitter();
    float pick(ParticleRecipe::Spread spread) { return spread.mean + spread.variance * jitter(); }
    Color colorAt(float progress) const;

    ParticleRecipe recipe_;
    std::vector<Particle> particles_;
    /// Its own, so that decoration never changes the numbers that the game draws.
    std::minstd_rand random_;
    float elapsed_ = 0;
    /// The part of a particle that is due but not yet born.
    float owed_ = 0;
    Space space_ = Space::screen;
    bool removesItself_ = false;
    TimerHandle ticker_ = TimerHandle::NONE;
};

}  // namespace reef
