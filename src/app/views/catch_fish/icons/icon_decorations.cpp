/*
 * Decorates an icon by effect name: addDecoration picks a helper that hangs a moving child on the
 * icon, or starts an action on the icon itself. The repeating effects are not stopped here.
 */
#include "app/views/catch_fish/icons/icon_decorations.h"

#include "app/views/common_view/animation_view.h"
#include "app/views/common_view/attention.h"
#include "engine/actions/actions.h"
#include "engine/base/error.h"
#include "engine/scene/particles.h"
#include "engine/ui/image_view.h"

namespace reef {
namespace {

constexpr int FLASH_ANIMATION = 401;
constexpr int BURST_ANIMATION = 801;
constexpr float RING_SCALE = 0.6f;
constexpr Vec2 ARROW_AT{10, 35};
constexpr float ARROW_JUMP = 20;

/// A negative `period` turns it anticlockwise.
Node& addTurning(Node& icon, std::string_view image, int z, float scale, float period) {
    Node& picture = addPicture(icon, image, ICON_CENTRE, z);
    picture.setScale(scale);
    // One full turn takes the absolute period, as a duration cannot be negative; the sign goes to
    // the angle, so -4 means -360 degrees in 4 s.
    picture.runAction(act::repeatForever(act::rotateBy(std::abs(period), period < 0 ? -360 : 360)));
    return picture;
}

// Plays an animation again and again with a pause between. pauseLeft is empty while it plays and
// holds the seconds left during a pause; both callbacks share it, so it outlives this call.
Node& addReplaying(Node& icon, int animeId, float pause, bool hidesMeanwhile) {
    AnimationView& view = icon.addChild(create<AnimationView>(AnimationParams{.animeId = animeId}), IconZ::EFFECT);
    view.setPosition(ICON_CENTRE);
    // One lasting countdown, since a timer for each pause would allocate in the battle's quiet frames.
    const auto pauseLeft = std::make_shared<std::optional<float>>();
    view.playAnime({}, [&view, pauseLeft, pause, hidesMeanwhile] {
        if (hidesMeanwhile) view.setVisible(false);
        *pauseLeft = pause;
    });
    view.everyFrame([&view, pauseLeft, hidesMeanwhile](float dt) {
        // With a pause of 1 and frames of 0.4 s the countdown goes 0.6, 0.2, -0.2, and the third
        // frame replays.
        if (!*pauseLeft || (pauseLeft->value() -= dt) > 0) return;
        // Emptied before the replay, or each later frame would start the animation afresh.
        pauseLeft->reset();
        if (hidesMeanwhile) view.setVisible(true);
        // No callback is passed here, so the next pause relies on the view keeping the one from
        // the first call.
        view.playAnime();
    });
    return view;
}

Node& addSparkle(Node& icon) {
    Particles& sparkle = icon.addChild(create<Particles>("particle/icon.plist"), IconZ::EFFECT);
    sparkle.setSpace(Particles::Space::parent);
    sparkle.setPosition(ICON_CENTRE);
    return sparkle;
}

}  // namespace

ImageView& addPicture(Node& parent, std::string_view image, Vec2 position, int z) {
    ImageView& picture = parent.addChild(create<ImageView>(image), z);
    picture.setPosition(position);
    return picture;
}

// Returns the added node, but null for jell, scale and arrow. The arrow is still added to the
// icon; the caller just gets no handle on it. An unknown name fails.
Node* addDecoration(Node& icon, std::string_view name) {
    if (name == "star") return &addSparkle(icon);
    if (name == "glow") return &addTurning(icon, "catch_fish_ui/award_bg_5.png", IconZ::HALO, RING_SCALE, 4);
    if (name == "light") return &addTurning(icon, "catch_fish_ui/icon_effect_1.png", IconZ::EFFECT, 1, -4);
    if (name == "aim") return &addTurning(icon, "catch_fish_ui/auto_aim.png", IconZ::EFFECT, RING_SCALE, 2);
    if (name == "flash") return &addReplaying(icon, FLASH_ANIMATION, 1, false);
    if (name == "btn_light") return &addReplaying(icon, BURST_ANIMATION, 2, true);

    if (name == "jell") {
        attention::breathe(icon);
    } else if (name == "scale") {
        attention::pulse(icon);
    } else if (name == "arrow") {
        addPicture(icon, "catch_fish_ui/down_arrow.png", ARROW_AT, IconZ::EFFECT)
            .runAction(act::repeatForever(act::jumpBy(1, {}, ARROW_JUMP)));
    } else {
        fail("there is no icon decoration \"{}\"", name);
    }
    return nullptr;
}

}  // namespace reef
