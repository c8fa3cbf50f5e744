/*
 * Holds the small motions and marks that lobby views put on their buttons and panels. The
 * functions keep no state of their own: what they need to remember is in the nodes, such as the
 * dot found again by its name or the panel's scale and visibility.
 */
#include "app/views/lobby/lobby_effects.h"

#include <algorithm>
#include <optional>

#include "app/models/role/red_point.h"
#include "app/views/common_view/attention.h"
#include "engine/actions/actions.h"
#include "engine/scene/particles.h"
#include "engine/ui/widget.h"

namespace reef::lobby_effects {
namespace {

constexpr float PRESSED_SCALE = 0.95f;
constexpr int STAR_Z = 2;
constexpr int DOT_Z = 10;
constexpr float DOT_INSET = 10;
constexpr float POP_SECONDS = 0.05f;
constexpr float POP_SMALL = 0.3f;
constexpr float POP_LARGE = 1.1f;

// Ties the name of a red point to the lobby button that carries its dot.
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

}  // namespace

void touchBtnScale(const TouchEvent& touch) {
    // Moves are skipped, so a finger sliding on the button keeps its size. A phase other than
    // `began` and `moved` restores the scale to 1, which covers a touch that does not end
    // normally.
    if (touch.phase != TouchPhase::moved) touch.target->setScale(touch.phase == TouchPhase::began ? PRESSED_SCALE : 1);
}

void addStar(Node& button) {
    button.addChild(create<Particles>("particle/icon.plist"), STAR_Z).setPosition(button.size().center());
}

void handleUpdateRedPoint(Node& lobby, const RedPoint& point) {
    const auto* place = std::ranges::find(DOT_PLACES, point.name, &DotPlace::name);
    if (place == std::end(DOT_PLACES)) return;
    Node& button = lobby.child(place->button);
    // The dot is made once per button and afterwards only shown or hidden. The lookup depends on
    // the name `redPoint` being the one that the new dot carries.
    Node* dot = button.findChild("redPoint");
    if (dot == nullptr) {
        // A button of 120 by 80 gets its dot at 110, 70 unless its entry gives a place.
        const Vec2 corner{button.size().width - DOT_INSET, button.size().height - DOT_INSET};
        dot = &attention::addRedPoint(button, place->at.value_or(corner), DOT_Z);
    }
    dot->setVisible(point.isLit());
}

void popOpen(Node& panel) {
    // Also drops a `popShut` still under way, whose final hide would otherwise make the reopened
    // panel vanish.
    panel.stopAllActions();
    panel.setScale(POP_SMALL);
    panel.setVisible(true);
    panel.runAction(act::sequence({act::scaleTo(POP_SECONDS, POP_LARGE), act::scaleTo(POP_SECONDS, 1)}));
}

void popShut(Node& panel) {
    panel.stopAllActions();
    // The hide must come last so that the shrinking can be seen. The panel is left at 0.3, the
    // scale from which `popOpen` starts.
    panel.runAction(
        act::sequence({act::scaleTo(POP_SECONDS, POP_LARGE), act::scaleTo(POP_SECONDS, POP_SMALL), act::hide()}));
}

}  // namespace reef::lobby_effects
