/*
 * Turns a person's actions into touches and keys for the running client, and moves time on so that
 * the client can answer. An action on a target goes through aimAt, which tries reachAny between
 * frames until some point can be touched; `finger_` then carries the touch from press through the
 * moves to release. Time passes only in wait and comesTrue, both by `runFrame_`, so the static
 * questions answer for the present moment. An action or wait that runs out of patience ends in
 * giveUp, whose error names the test's line and what the screen shows.
 */
#include "support/player.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "app/views/view_manager.h"
#include "engine/base/error.h"
#include "engine/input/back_key.h"
#include "engine/input/keyboard_focus.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/window/display.h"
#include "support/screen.h"

namespace reef::test {
namespace {

constexpr int DRAG_STEPS = 10;
/// Long enough for a list to know that the finger has stopped, so that it does not coast.
constexpr int DRAG_REST_FRAMES = 12;

std::vector<Node*> candidatesOf(const Target& target) {
    if (!target.node) return screen::find(target.label);
    return target.node->isShown() ? std::vector{target.node.get()} : std::vector<Node*>();
}

std::string nameOf(const Target& target) {
    return '"' + (target.node ? screen::pathOf(*target.node) : target.label) + '"';
}

/// The first candidate that can be reached; else the obstacle of the likeliest.
screen::Reach reachAny(const Target& target) {
    std::optional<screen::Reach> likeliest;
    for (const Node* node : candidatesOf(target)) {
        screen::reveal(*node);
        const screen::Reach reach = screen::reach(*node);
        if (reach) return reach;
        // Candidates come in order of likelihood, so the first obstacle is kept and later ones do
        // not replace it.
        if (!likeliest) likeliest = reach;
    }
    return likeliest.value_or(screen::Reach{.obstacle = "nothing of that name or caption is shown"});
}

// Whether a cut before `at` falls between two digits. The ends of the text never count as such a
// cut.
bool splitsNumber(std::string_view text, std::size_t at) {
    const auto isDigit = [](unsigned char byte) { return std::isdigit(byte) != 0; };
    return at > 0 && at < text.size() && isDigit(text[at - 1]) && isDigit(text[at]);
}

bool containsWhole(std::string_view text, std::string_view part) {
    // A rejected match does not end the search. For "x50" in "x500 x50", the match at 0 ends
    // between two zeros, and the one at 5 ends with the text and counts.
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) {
        if (!splitsNumber(text, at) && !splitsNumber(text, at + part.size())) return true;
    }
    return false;
}

}  // namespace

Player& Player::tap(const Target& target, Caller caller) {
    return tapAt(aimAt(target, caller));
}

Player& Player::tapAt(Vec2 point) {
    return press(point).release().wait(REACTION_TIME);
}

Player& Player::type(const Target& box, std::string_view text, Caller caller) {
    // The box gets one frame to take the focus before the keys arrive.
    press(aimAt(box, caller)).release().waitFrames();
    // Selecting everything first lets a single backspace empty the box, so an empty `text` leaves
    // it empty.
    if (!keyboardFocus().pressKey(EditKey::selectAll)) giveUp(caller, nameOf(box) + " does not take the keyboard");
    keyboardFocus().pressKey(EditKey::backspace);
    if (!text.empty()) keyboardFocus().typeText(text);
    keyboardFocus().endEditing();
    return wait(REACTION_TIME);
}

Player& Player::drag(const Target& target, Vec2 by, Caller caller) {
    // The start is the first point of the target that a touch can get to, which is not the middle
    // when something covers that.
    const Vec2 from = aimAt(target, caller);
    return drag(from, from + by);
}

Player& Player::drag(Vec2 from, Vec2 to) {
    press(from);
    // Each step follows a frame, so the client sees a moving finger and not one jump. A drag by
    // 200 moves 20 a frame, and the tenth step lands on `to`.
    for (int step = 1; step <= DRAG_STEPS; ++step) {
        waitFrames().moveTo(from + (to - from) * (static_cast<float>(step) / DRAG_STEPS));
    }
    return waitFrames(DRAG_REST_FRAMES).release().wait(REACTION_TIME);
}

Player& Player::back() {
    // A focused input gets the escape key first; the back key follows only if nothing took that.
    if (!keyboardFocus().pressKey(EditKey::escape)) backKey().release();
    return wait(REACTION_TIME);
}

Player& Player::press(Vec2 point) {
    touches().begin(finger_ = point);
    return *this;
}

Player& Player::moveTo(Vec2 point) {
    touches().move(finger_ = point);
    return *this;
}

// Ends the touch where the last press or move left it, so a press must come first.
Player& Player::release() {
    touches().end(finger_);
    return *this;
}

Player& Player::wait(double seconds, double frameLength) {
    // Keeps a division that comes out a hair above a whole number from costing an extra frame: 0.1
    // s at 1/60 s is 6 frames, not 7. A part of a frame still counts as a whole one.
    constexpr double ROUNDING = 1e-6;
    for (double frames = std::ceil(seconds / frameLength - ROUNDING); frames > 0; --frames) runFrame_(frameLength);
    return *this;
}

Player& Player::waitFrames(int count) {
    return wait(count * FRAME);
}

Player& Player::waitFor(const ViewKey& view, double patience, Caller caller) {
    if (comesTrue([&] { return viewManager->isOpen(view); }, patience)) return *this;
    giveUp(caller, fmt::format("{} did not open within {} s", view.name, patience));
}

Player& Player::waitFor(const std::function<bool()>& condition, double patience, Caller caller) {
    if (comesTrue(condition, patience)) return *this;
    giveUp(caller, fmt::format("the condition did not come true within {} s", patience));
}

Player& Player::waitForClosed(const ViewKey& view, double patience, Caller caller) {
    // A closed view stays on the screen for one more frame.
    if (comesTrue([&] { return !viewManager->getViewByName(view); }, patience)) return waitFrames();
    giveUp(caller, fmt::format("{} did not close within {} s", view.name, patience));
}

Player& Player::waitForText(std::string_view text, double patience, Caller caller) {
    if (comesTrue([&] { return sees(text); }, patience)) return *this;
    giveUp(caller, fmt::format("\"{}\" did not show within {} s", text, patience));
}

bool Player::sees(std::string_view text) {
    return std::ranges::any_of(texts(), [&](const std::string& shown) { return containsWhole(shown, text); });
}

bool Player::seesWidget(const Target& target) {
    return !candidatesOf(target).empty();
}

// Does not wait, but reachAny scrolls the lists around the target, so asking can move them.
bool Player::canTap(const Target& target) {
    return static_cast<bool>(reachAny(target));
}

std::vector<std::string> Player::texts() {
    return screen::shownTexts(screen::shownNodes());
}

std::vector<std::string> Player::textsIn(const Target& target, Caller caller) {
    return screen::shownTexts(screen::shownNodes(findNode(target, caller)));
}

std::string Player::textOf(const Target& target, Caller caller) {
    const auto shown = textsIn(target, caller);
    return shown.empty() ? std::string() : shown.front();
}

Image Player::screenshot(const std::string& path) {
    Image picture = display().capture();
    if (!path.empty() && !picture.savePng(path)) fail("cannot write {}", path);
    return picture;
}

void Player::giveUp(Caller caller, const std::string& reason) {
    fail("{}:{}: {}\n{}", caller.file, caller.line, reason, screen::describe());
}

// Takes the first candidate at once or gives up; a target that is still to appear needs a waitFor
// before this.
Node& Player::findNode(const Target& target, Caller caller) {
    const auto found = candidatesOf(target);
    if (found.empty()) giveUp(caller, nameOf(target) + " is not shown");
    return *found.front();
}

Vec2 Player::aimAt(const Target& target, Caller caller) {
    screen::Reach reach;
    // The lambda stores each attempt in `reach`, so after the last one the obstacle is there for
    // the message.
    if (comesTrue([&] { return static_cast<bool>(reach = reachAny(target)); }, TAP_PATIENCE)) return reach.point;
    giveUp(caller, fmt::format("cannot touch {}: {}", nameOf(target), reach.obstacle));
}

bool Player::comesTrue(const std::function<bool()>& condition, double patience) {
    // The condition is checked before the first frame and again after each one, so a patience of 0
    // asks once and runs no frame.
    for (double waited = 0; !condition(); waited += FRAME) {
        if (waited >= patience) return false;
        runFrame_(FRAME);
    }
    return true;
}

}  // namespace reef::test
