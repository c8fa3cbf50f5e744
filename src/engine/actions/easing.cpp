/*
 * Computes the curves that bend progress. An Easing is just a function pointer and a rate, so the
 * curves keep no state. Each shape is written in one direction, and the templates derive the
 * others from it.
 */
#include "engine/actions/easing.h"

#include "engine/base/geometry.h"

namespace reef::ease {
namespace {

using Curve = float (*)(float, float);

/// Makes a back curve overshoot by a tenth.
constexpr float OVERSHOOT = 1.70158f;

float power(float t, float rate) {
    return std::pow(t, rate);
}

float sine(float t, float) {
    return 1 - std::cos(t * PI / 2);
}

float back(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

/// A fall and three ever lower hops, each a piece of the same parabola.
float bounce(float t, float) {
    const float x = t * 2.75f;
    // Progress 1 is the ground. The second piece starts at 1 where x is 1, rises to 0.75 at 1.5
    // and is back at 1 where x is 2, so the pieces join without a jump.
    const auto hop = [x](float middle, float height) { return (x - middle) * (x - middle) + 1 - height; };
    if (x < 1) return hop(0, 1);
    if (x < 2) return hop(1.5f, 1.0f / 4);
    if (x < 2.5f) return hop(2.25f, 1.0f / 16);
    return hop(2.625f, 1.0f / 64);
}

template <Curve CURVE>
float reversed(float t, float rate) {
    return 1 - CURVE(1 - t, rate);
}

template <Curve CURVE>
float mirrored(float t, float rate) {
    return t < 0.5f ? CURVE(2 * t, rate) / 2 : 1 - CURVE(2 - 2 * t, rate) / 2;
}

}  // namespace

// clang-format off
Easing in(float rate) { return {power, rate}; }
Easing out(float rate) { return {power, 1 / rate}; }
Easing inOut(float rate) { return {mirrored<power>, rate}; }
Easing sineIn() { return {sine}; }
Easing sineOut() { return {reversed<sine>}; }
Easing sineInOut() { return {mirrored<sine>}; }
Easing backIn() { return {back, OVERSHOOT}; }
Easing backOut() { return {reversed<back>, OVERSHOOT}; }
// Mirroring halves the overshoot, so the larger constant dips by a fifth to leave a tenth.
Easing backInOut() { return {mirrored<back>, OVERSHOOT * 1.525f}; }
Easing bounceIn() { return {reversed<bounce>}; }
Easing bounceOut() { return {bounce}; }
// clang-format on

}  // namespace reef::ease
