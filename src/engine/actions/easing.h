#pragma once

namespace reef {

/// Bends the progress of an action. Every curve starts at 0 and ends at 1; the default is the straight line.
struct Easing {
    float (*curve)(float progress, float rate) = nullptr;
    float rate = 1;

    float operator()(float progress) const { return curve != nullptr ? curve(progress, rate) : progress; }
};

namespace ease {

/// Progress to the power of `rate`, of its reciprocal, and the first mirrored about the middle.
Easing in(float rate);
Easing out(float rate);
Easing inOut(float rate);

Easing sineIn();
Easing sineOut();
Easing sineInOut();

/// Overshoots at the start, at the end, at both.
Easing backIn();
Easing backOut();
Easing backInOut();

Easing bounceIn();
Easing bounceOut();

}  // namespace ease
}  // namespace reef
