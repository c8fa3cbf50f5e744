/*
 * Turns a property list into a particle recipe, filling in defaults for optional entries and
 * limiting values that would cost too much. Some defaults are derived from entries read earlier,
 * so the order of the reads matters.
 */
#include "engine/scene/particle_recipe.h"

#include <algorithm>
#include <string>

#include "engine/render/property_list.h"

namespace reef {
namespace {

using Spread = ParticleRecipe::Spread;

constexpr float MOST_PARTICLES = 5000;
constexpr float LONGEST_WARM_UP = 60;

Spread spread(const Property& file, const std::string& key, Spread fallback = {}) {
    // The key "speed" also reads "speedVariance"; each of the two falls back on its own.
    return {file.number(key, fallback.mean), file.number(key + "Variance", fallback.variance)};
}

Color colorOf(const Property& file, std::string_view key, Color fallback) {
    const Property* entry = file.find(key);
    if (entry == nullptr) return fallback;
    const auto color = Color::parse(entry->text());
    if (!color) entry->reject(entry->key() + " is not a colour");
    return *color;
}

float positive(const Property& entry) {
    if (entry.number() <= 0) entry.reject(entry.key() + " must be above 0");
    return entry.number();
}

}  // namespace

ParticleRecipe ParticleRecipe::load(std::string_view name) {
    const Property file = Property::load(name);
    // Limited before anything is derived from it: a file that asks for 8000 gets 5000, and its
    // default emission rate follows from 5000.
    const float maxParticles = std::min(positive(file["maxParticles"]), MOST_PARTICLES);

    ParticleRecipe recipe;
    recipe.image = findImage(file["image"].text());
    recipe.blend = file.flag("additive") ? BlendMode::additive : BlendMode::normal;
    recipe.maxParticles = static_cast<std::size_t>(maxParticles);
    recipe.life = {positive(file["life"]), file.number("lifeVariance", 0)};
    // By default particles are replaced as fast as they die: 200 of them with a mean life of 4
    // give a rate of 50.
    recipe.emissionRate = file.find("emissionRate") ? positive(file["emissionRate"]) : maxParticles / recipe.life.mean;
    recipe.duration = file.number("duration", -1);
    recipe.warmUp = std::min(file.number("warmUp", 0), LONGEST_WARM_UP);
    recipe.x = spread(file, "x");
    recipe.y = spread(file, "y");
    recipe.angle = spread(file, "angle");
    recipe.speed = spread(file, "speed");
    recipe.gravity = {file.number("gravityX", 0), file.number("gravityY", 0)};
    recipe.drag = std::max(0.0f, file.number("drag", 0));
    recipe.startSize = {file["startSize"].number(), file.number("startSizeVariance", 0)};
    // Without an entry of its own the end size takes over the start's variance as well as its
    // mean.
    recipe.endSize = file.find("endSize") ? spread(file, "endSize") : recipe.startSize;
    recipe.rotation = spread(file, "rotation");
    recipe.spin = spread(file, "spin");
    recipe.startColor = colorOf(file, "startColor", color::WHITE);
    // Particles fade out by default, keeping their start colour while the alpha goes to 0.
    recipe.endColor = colorOf(file, "endColor", recipe.startColor.withAlpha(0));
    recipe.fadeIn = file.number("fadeIn", 0);
    return recipe;
}

}  // namespace reef
