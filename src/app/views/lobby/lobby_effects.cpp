#include "app/views/lobby/lobby_effects.h"

#include <algorithm>
#include <optional>

#include "app/models/role/red_point.h"
#include "engine/actions/actions.h"
#include "engine/scene/particles.h"
#include "engine/scene/sprite.h"
#include "engine/ui/widget.h"

namespace reef::lobby_effects {
namespace {

constexpr float PRESSED_SCALE = 0.95f;
constexpr int STAR_Z = 2;
constexpr int DOT_Z = 10;
constexpr float DOT_INSET = 10;
constexpr std::string_view DOT_NAME = "redPoint";
constexpr float POP_SECONDS = 0.05f;
constexpr float POP_SMALL = 0.3f;
constexpr float POP_LARGE = 1.1f;

struct DotPlace {
    std::string_view name;
    std::string_view button;
    /// The top right corner when absent.
    std::optional<Vec2> at;
};
constexpr DotPlace DOT_PLACES[] = {{"Mail", "Button_mail"},
                                   {"Seven", "btn_seven"},
                                   {"Activity", "Button_activity", Vec2{120, 50}},
                                   {"Activity_Misc", "btn_prize"}};

Node& createRedPoint(Node& button, std::optional<Vec2> at) {
    auto& dot = button.addChild(create<Sprite>("common/red_point.png"), DOT_Z);
    dot.setName(DOT_NAME);
    dot.setPosition(at.value_or(Vec2{button.size().width - DOT_INSET, button.size().height - DOT_INSET}));
    dot.runAction(
        act::repeatForever(act::sequence({act::scaleTo(0.5f, 1.1f), act::scaleTo(1, 0.9f), act::scaleTo(0.5f, 1)})));
    return dot;
}

}  // namespace

void touchBtnScale(const TouchEvent& touch) {
    if (touch.phase != TouchPhase::moved) touch.target->setScale(touch.phase == TouchPhase::began ? PRESSED_SCALE : 1);
}

void runBreathAction(Node& button) {
    constexpr float BEAT = 0.3f;
    button.runAction(act::repeatForever(
        act::sequence({act::scaleTo(BEAT, Vec2{0.8f, 1.15f}), act::scaleTo(BEAT, Vec2{1, 0.9f}),
                       act::scaleTo(BEAT, Vec2{0.9f, 1.05f}), act::scaleTo(BEAT, 1), act::delay(1)})));
}

void addStar(Node& button) {
    button.addChild(create<Particles>("particle/icon.plist"), STAR_Z).setPosition(button.size().center());
}

void handleUpdateRedPoint(Node& lobby, const RedPoint& point) {
    const auto* place = std::ranges::find(DOT_PLACES, point.name, &DotPlace::name);
    if (place == std::end(DOT_PLACES)) return;
    Node& button = lobby.child(place->button);
    Node* dot = button.findChild(DOT_NAME);
    (dot != nullptr ? *dot : createRedPoint(button, place->at)).setVisible(point.isLit());
}

void popOpen(Node& panel) {
    panel.stopAllActions();
    panel.setScale(POP_SMALL);
    panel.setVisible(true);
    panel.runAction(act::sequence({act::scaleTo(POP_SECONDS, POP_LARGE), act::scaleTo(POP_SECONDS, 1)}));
}

void popShut(Node& panel) {
    panel.stopAllActions();
    panel.runAction(
        act::sequence({act::scaleTo(POP_SECONDS, POP_LARGE), act::scaleTo(POP_SECONDS, POP_SMALL), act::hide()}));
}

}  // namespace reef::lobby_effects
