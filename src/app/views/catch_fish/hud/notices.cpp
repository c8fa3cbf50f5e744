/*
 * Makes signs as nodes that already run their actions, so the caller only has to add them;
 * showHalved adds its own. The sequences end in act::remove, except for the boss text, which
 * pulses until its owner takes it away.
 */
#include "app/views/catch_fish/hud/notices.h"

#include "app/utils/lang.h"
#include "engine/actions/actions.h"
#include "engine/scene/sprite.h"
#include "engine/ui/text.h"

namespace reef::notices {
namespace {

constexpr float ARROW_SCALE = 1.2f;
constexpr float ARROW_SECONDS = 5;
constexpr float ARROW_JUMP_HEIGHT = 50;
constexpr int ARROW_JUMPS = 8;
constexpr float ARROW_FADE_SECONDS = 0.5f;

constexpr Vec2 TIDE_AT{0, 50};
constexpr float TIDE_DEGREES = 10;
constexpr int TIDE_WOBBLES = 2;
constexpr float TILT_SECONDS = 0.15f;

constexpr Vec2 BOSS_EVENT_AT{0, SCREEN_CENTER.y - 70};
constexpr float BOSS_EVENT_SIZE = 30;
constexpr Color BOSS_EVENT_COLOR{255, 255, 0};
constexpr std::uint8_t BOSS_EVENT_DIM = 80;

constexpr std::uint8_t HALVED_DIM = 50;

// The name is both the picture's file name and the node's name.
Ref<Sprite> sign(std::string_view name, Vec2 position) {
    auto sprite = create<Sprite>("catch_fish_ui/" + std::string(name) + ".png");
    sprite->setName(name);
    sprite->setPosition(position);
    return sprite;
}

}  // namespace

Ref<Node> selfArrow(Vec2 seatPoint) {
    const auto arrow = sign("self_arrow", seatPoint);
    arrow->setScale(ARROW_SCALE);
    // The jumps have no displacement, so the arrow lands where it began; with the fade it lasts
    // 5.5 s.
    arrow->runAction(act::sequence({act::jumpBy(ARROW_SECONDS, {}, ARROW_JUMP_HEIGHT, ARROW_JUMPS),
                                    act::fadeOut(ARROW_FADE_SECONDS), act::remove()}));
    return arrow;
}

Ref<Node> fishTide() {
    const auto tide = sign("yuchaolailin", TIDE_AT);
    tide->runAction(act::sequence({wobble(TIDE_DEGREES, TIDE_WOBBLES), act::remove()}));
    return tide;
}

Ref<Node> bossEvent() {
    const auto text =
        create<Text>(_LANG("ACTIVITY_BOSS_DOING"),
                     TextStyle{.font = DEFAULT_FONT_NAME, .size = BOSS_EVENT_SIZE, .color = BOSS_EVENT_COLOR});
    text->setName("bossTip");
    text->setOutline(color::BLACK, 2);
    text->setPosition(BOSS_EVENT_AT);
    text->runAction(act::repeatForever(act::sequence({act::fadeTo(1, BOSS_EVENT_DIM), act::fadeIn(1)})));
    return text;
}

void showHalved(const Node& gunAssembly, Node& layer, int z) {
    // These are the middle of the gun and its far corner: for a size of 100 by 80, (50, 40) and
    // (100, 80). Both go through world space, so the drift follows any turn or mirroring of the
    // gun.
    const Vec2 half{gunAssembly.size().width / 2, gunAssembly.size().height / 2};
    const Vec2 from = layer.toLocal(gunAssembly.toWorld(half));
    const Vec2 to = layer.toLocal(gunAssembly.toWorld(half * 2));
    layer.addChild(sign("txt_halved", from), z)
        .runAction(act::sequence({act::spawn({act::moveBy(1, to - from), act::fadeTo(1, HALVED_DIM)}), act::remove()}));
}

Action wobble(float degrees, int times) {
    // For 10 degrees the turns are +10, -20 and +10, over 0.15, 0.3 and 0.15 s. They add up to
    // zero, so repeats do not drift and the node ends at the rotation it had.
    const Action tilt = act::rotateBy(TILT_SECONDS, degrees);
    return act::repeat(act::sequence({tilt, act::rotateBy(2 * TILT_SECONDS, -2 * degrees), tilt}), times);
}

}  // namespace reef::notices
