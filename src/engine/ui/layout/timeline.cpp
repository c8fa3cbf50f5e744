#include "engine/ui/layout/timeline.h"

#include <algorithm>
#include <array>

#include "engine/actions/actions.h"
#include "engine/scene/node.h"
#include "engine/ui/layout/layout_element.h"

namespace reef {
namespace {

struct Property {
    std::string_view name;
    /// `change` is how far the value has come since the last call.
    void (*apply)(Node& node, float value, float change);
};

// Moves add to the position, so that a placement can change under a running timeline.
constexpr std::array<Property, 7> PROPERTIES{{
    {"scale", [](Node& node, float value, float) { node.setScale(value); }},
    {"scaleX",
     [](Node& node, float value, float) {
         node.setScale({value, node.scale().y});
     }},
    {"scaleY",
     [](Node& node, float value, float) {
         node.setScale({node.scale().x, value});
     }},
    {"rotation", [](Node& node, float value, float) { node.setRotation(value); }},
    {"opacity", [](Node& node, float value,
                   float) { node.setOpacity(static_cast<std::uint8_t>(std::clamp<float>(value, 0, Node::OPAQUE))); }},
    {"moveX", [](Node& node, float, float change) { node.setX(node.position().x + change); }},
    {"moveY", [](Node& node, float, float change) { node.setY(node.position().y + change); }},
}};

/// The key frames of one property, played as a tween.
struct Track {
    Property property;
    std::vector<float> values;
    /// Rising, from 0 to 1.
    std::vector<float> times;
    Easing easing;
    float last = 0;

    float valueAt(float time) const {
        const auto next = static_cast<std::size_t>(std::ranges::upper_bound(times, time) - times.begin());
        if (next == 0) return values.front();
        if (next == times.size()) return values.back();
        const float progress = (time - times[next - 1]) / (times[next] - times[next - 1]);
        return std::lerp(values[next - 1], values[next], easing(progress));
    }

    void operator()(Node& node, float time) {
        const float value = valueAt(time);
        property.apply(node, value, value - std::exchange(last, value));
    }
};

Easing easingOf(const LayoutElement& e) {
    return e.choice<Easing>("ease",
                            {{"linear", {}},
                             {"sineIn", ease::sineIn()},
                             {"sineOut", ease::sineOut()},
                             {"sineInOut", ease::sineInOut()},
                             {"backIn", ease::backIn()},
                             {"backOut", ease::backOut()},
                             {"bounceOut", ease::bounceOut()}},
                            {});
}

Track trackOf(const LayoutElement& e, const Property& property) {
    Track track{property, e.numbers(property.name), e.numbers("times"), easingOf(e)};
    const std::size_t count = track.values.size();
    if (count < 2) e.reject(property.name, "needs two values or more");
    if (!e.has("times")) {
        for (std::size_t i = 0; i < count; ++i)
            track.times.push_back(static_cast<float>(i) / static_cast<float>(count - 1));
    }
    if (track.times.size() != count || !std::ranges::is_sorted(track.times)) {
        e.reject("times", "needs one rising time for each value");
    }
    return track;
}

}  // namespace

Action timelineOf(const LayoutElement& e) {
    std::vector<Track> tracks;
    for (const Property& property : PROPERTIES) {
        if (e.has(property.name)) tracks.push_back(trackOf(e, property));
    }
    const float duration = e.number("duration", 1);
    if (duration <= 0) e.reject("duration", "must be above 0");
    const float delay = std::max(e.number("delay"), 0.f);
    const float pause = std::max(e.number("pause"), 0.f);
    const bool loops = e.flag("loop", true);
    e.rejectUnread();

    const auto play = [tracks](Node& node, float time) mutable {
        for (Track& track : tracks) track(node, time);
    };
    const Action round = act::sequence({act::tween(duration, play), act::delay(pause)});
    return act::sequence({act::delay(delay), loops ? act::repeatForever(round) : round});
}

}  // namespace reef
