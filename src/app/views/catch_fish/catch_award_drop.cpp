/*
 * Runs the whole life of a won card as one action sequence, set up on creation: grow, hold, fly to
 * the winner's gun, vanish.
 */
#include "app/views/catch_fish/catch_award_drop.h"

#include <fmt/core.h>

#include "app/models/catalogues.h"
#include "app/models/catch_fish/catch_fish_config.h"
#include "app/views/catch_fish/battle/effects.h"
#include "engine/actions/actions.h"
#include "engine/text/label.h"

namespace reef {
namespace {

constexpr float GLOW_TURN_SECONDS = 3;
constexpr float TITLE_Y = 120;
constexpr float COUNT_Y = -100;
constexpr float COUNT_FONT_SIZE = 40;
constexpr float SHOWN_SCALE = 0.7f;
constexpr float GROW_SECONDS = 0.5f;
constexpr float HOLD_SECONDS = 0.5f;
constexpr float FLIGHT_SPEED = 500;
constexpr float ARRIVAL_SCALE = 0.3f;
constexpr std::uint8_t ARRIVAL_OPACITY = 50;

}  // namespace

void CatchAwardDrop::onCreate() {
    playSound("treasure_case");
    setName("cardDrop");
    setPosition(flipY(params_.point));
    setRotation(params_.isRotate ? 180 : 0);
    // Lets the fade of the flight reach the icon and the count, which are children.
    setCascadeOpacity(true);
    // Starts at nothing, for the first action to grow it.
    setScale(0);
    Node& fanfare = build();

    const Vec2 gun = flipY(GUN_POS[params_.pos]);
    // Speed is constant, so the time follows the distance: 1000 units take 2 seconds. The position
    // must be set before this.
    const float flight = distance(position(), gun) / FLIGHT_SPEED;
    // The fanfare is a child of this node, so the reference held by the call stays good while the
    // sequence runs. Hiding it leaves only icon and count to fly.
    runAction(act::sequence({act::scaleTo(GROW_SECONDS, SHOWN_SCALE, ease::backOut()), act::delay(HOLD_SECONDS),
                             act::call([&fanfare] { fanfare.setVisible(false); }),
                             act::spawn({act::fadeTo(flight, ARRIVAL_OPACITY), act::scaleTo(flight, ARRIVAL_SCALE),
                                         act::moveTo(flight, gun)}),
                             act::remove()}));
}

Node& CatchAwardDrop::build() {
    Node& fanfare = add<Node>();
    fanfare.add<Sprite>("common/res_light.png").runAction(act::repeatForever(act::rotateBy(GLOW_TURN_SECONDS, 360)));
    fanfare.add<Sprite>("common/res_title.png").setY(TITLE_Y);
    add<Sprite>(iconFile(params_.icon));
    // A single card shows no count; three show "x3".
    if (params_.amount > 1) {
        const TextStyle style{.size = COUNT_FONT_SIZE, .shadow = TextShadow{.color = color::BLACK, .blur = 2}};
        add<Label>(fmt::format("x{}", params_.amount), style).setY(COUNT_Y);
    }
    return fanfare;
}

}  // namespace reef
