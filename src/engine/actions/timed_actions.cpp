/*
 * Builds the actions that change a node gradually or at once. Timed keeps the clock for them:
 * start resets it and stores what the begin function reads from the node, and every advance gives
 * that state and the eased progress to the apply function. The factories mostly just choose these
 * two functions. Some rest on others: moves are jumps without height, and instant actions are
 * tweens of no length.
 */
#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/scene/node.h"

namespace reef::act {
namespace {

/// Keeps an action from running one frame long because the frames' lengths do not add up exactly.
constexpr float ROUNDING_SLACK = 1e-5f;

/// Notes what `begin` reads from the node, then hands it to `apply` with the eased progress in every frame.
template <class Begin, class Apply>
class Timed final : public Action::Behaviour {
public:
    Timed(float duration, Easing easing, Begin begin, Apply apply)
        : duration_(std::max(0.0f, duration)), easing_(easing), begin_(begin), apply_(std::move(apply)) {}

    std::unique_ptr<Behaviour> clone() const override { return std::make_unique<Timed>(*this); }

    void start(Node& node) override {
        elapsed_ = 0;
        state_ = begin_(node);
    }

    std::optional<float> advance(ActionTarget target, float seconds) override {
        elapsed_ += seconds;
        // Tested before the division below, so a duration of zero never divides.
        const bool finished = elapsed_ >= duration_ - ROUNDING_SLACK;
        // The last call gets exactly 1 rather than the curve's value, so the node lands on its
        // target whatever the easing.
        apply_(target.node, state_, finished ? 1 : easing_(static_cast<float>(elapsed_ / duration_)));
        if (!finished) return std::nullopt;
        // The slack can end an action slightly early, and the time left must not be negative then.
        return static_cast<float>(std::max(0.0, elapsed_ - duration_));
    }

private:
    float duration_;
    double elapsed_ = 0;
    Easing easing_;
    Begin begin_;
    Apply apply_;
    // Handed to the apply function as an lvalue, so that one can take it by reference and keep
    // data between frames, as jumpBy does.
    std::invoke_result_t<Begin, Node&> state_{};
};

template <class Begin, class Apply>
Action timed(float seconds, Easing easing, Begin begin, Apply apply) {
    return Action(std::make_unique<Timed<Begin, Apply>>(seconds, easing, begin, std::move(apply)));
}

Action instant(std::function<void(Node&)> apply) {
    // Runs once, in its first advance, and gives the whole frame time back to the next step.
    return tween(0, [apply = std::move(apply)](Node& node, float) { apply(node); });
}

Vec2 mix(Vec2 from, Vec2 to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

// Each jump is a parabola that is 0 at both ends and reaches the height at its middle. With 2
// jumps, t of 0.25 gives phase 0.5 and 4 * 0.5 * 0.5 = 1 times the height. At t of 1 the phase is
// 0, so the node lands; with 0 jumps it stays flat.
Vec2 hop(float height, int jumps, float t) {
    const float phase = std::fmod(t * static_cast<float>(jumps), 1.0f);
    return {0, height * 4 * phase * (1 - phase)};
}

Vec2 positionOf(Node& node) {
    return node.position();
}

Vec2 scaleOf(Node& node) {
    return node.scale();
}

float rotationOf(Node& node) {
    return node.rotation();
}

}  // namespace

Action moveTo(float seconds, Vec2 position, Easing easing) {
    return jumpTo(seconds, position, 0, 0, easing);
}

Action moveBy(float seconds, Vec2 offset, Easing easing) {
    return jumpBy(seconds, offset, 0, 0, easing);
}

Action jumpTo(float seconds, Vec2 position, float height, int jumps, Easing easing) {
    return timed(seconds, easing, positionOf, [=](Node& node, Vec2 from, float t) {
        node.setPosition(mix(from, position, t) + hop(height, jumps, t));
    });
}

Action jumpBy(float seconds, Vec2 offset, float height, int jumps, Easing easing) {
    struct Track {
        Vec2 origin;
        Vec2 last;
    };
    const auto begin = [](Node& node) { return Track{node.position(), node.position()}; };
    return timed(seconds, easing, begin, [=](Node& node, Track& track, float t) {
        // Whatever moved the node since the last frame shifts the origin. If this action put it at
        // 5 and another moved it to 8, an origin of 0 becomes 3, and an offset of 10 ends at 13.
        track.origin += node.position() - track.last;
        track.last = track.origin + offset * t + hop(height, jumps, t);
        node.setPosition(track.last);
    });
}

Action scaleTo(float seconds, float factor, Easing easing) {
    return scaleTo(seconds, Vec2{factor, factor}, easing);
}

Action scaleTo(float seconds, Vec2 factors, Easing easing) {
    return timed(seconds, easing, scaleOf,
                 [=](Node& node, Vec2 from, float t) { node.setScale(mix(from, factors, t)); });
}

Action scaleBy(float seconds, float factor, Easing easing) {
    return timed(seconds, easing, scaleOf,
                 [=](Node& node, Vec2 from, float t) { node.setScale(mix(from, from * factor, t)); });
}

Action rotateTo(float seconds, float degrees, Easing easing) {
    return timed(seconds, easing, rotationOf, [=](Node& node, float from, float t) {
        // The remainder lies between -180 and 180, which gives the shorter way. From 350 to 10 it
        // is 20, so the angle runs from -10, the same direction as 350, up to 10.
        node.setRotation(degrees - std::remainder(degrees - from, 360.0f) * (1 - t));
    });
}

Action rotateBy(float seconds, float degrees, Easing easing) {
    return timed(seconds, easing, rotationOf,
                 [=](Node& node, float from, float t) { node.setRotation(from + degrees * t); });
}

Action fadeTo(float seconds, std::uint8_t opacity, Easing easing) {
    const auto begin = [](Node& node) { return static_cast<float>(node.opacity()); };
    return timed(seconds, easing, begin, [to = static_cast<float>(opacity)](Node& node, float from, float t) {
        // An easing that overshoots can leave the valid range, and the cast to 8 bits would then
        // wrap round.
        node.setOpacity(
            static_cast<std::uint8_t>(std::clamp<long>(std::lround(std::lerp(from, to, t)), 0, Node::OPAQUE)));
    });
}

Action fadeIn(float seconds) {
    return fadeTo(seconds, Node::OPAQUE);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action blink(float seconds, int times) {
    const auto begin = [](Node& node) { return node.isVisible(); };
    return timed(seconds, {}, begin, [=](Node& node, bool wasVisible, float t) {
        // Each blink hides the node for its first half and shows it for the second. The end
        // restores what begin saw, even for a node that was hidden.
        node.setVisible(t < 1 ? std::fmod(t * static_cast<float>(times), 1.0f) > 0.5f : wasVisible);
    });
}

Action tween(float seconds, std::function<void(Node&, float)> apply, Easing easing) {
    const auto begin = [](Node&) { return NoData{}; };
    return timed(seconds, easing, begin, [apply = std::move(apply)](Node& node, NoData, float t) { apply(node, t); });
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action delay(float seconds) {
    return tween(seconds, [](Node&, float) {});
}

Action call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Node&) {
        // Calling an empty std::function would throw.
        if (callback) callback();
    });
}

Action remove() {
    return instant(&Node::removeFromParent);
}

}  // namespace reef::act
