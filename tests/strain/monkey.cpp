#include "strain/monkey.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>
#include <tuple>

#include "app/utils/lang.h"
#include "app/views/common_view/request_view.h"
#include "app/views/view_base.h"
#include "app/views/view_config.h"
#include "app/views/view_manager.h"
#include "engine/engine.h"
#include "engine/input/keyboard_focus.h"
#include "engine/scene/stencil_clip.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/widget.h"
#include "support/screen.h"

namespace reef::test {
namespace {

constexpr double FRAME = 1.0 / 30;
constexpr double TROUBLE_CHANCE = 0.04;
constexpr double CURIOSITY = 0.8;
/// How often a player who has tried all in reach goes back through a door to where something is left to try.
constexpr double STEERING = 0.9;
/// So many taps in a row that bring nothing new, and a player has had enough of a screen.
constexpr int BOREDOM = 15;
/// Longer than a day's visit, shorter than the night before the next one: what a screen offers changes with the role's
/// state, as the profile offers the password change once a phone is bound, so one not seen for so long is worth a look.
constexpr double STALE = 3600;
/// How often it looks at which screens are open; shorter than most screens stay.
constexpr double GLANCE = 0.25;
/// A reply this late comes after the client has given up on it, which happens after a few seconds.
constexpr float LONG_DELAY_MIN = 6;
constexpr float LONG_DELAY_MAX = 30;
/// Longer than any request waits for its reply, and than the longest delay.
constexpr double LONGEST_TIMEOUT = 35;
constexpr int TRIES_FOR_HOME = 300;
constexpr std::string_view GUIDE_VIEW = "play_guide.guide_view";
/// How often a player reads what a box asks for before it types.
constexpr double READING = 0.5;
/// The newest that a player keeps in mind.
constexpr std::size_t KNOWN_WORDS = 4;

constexpr std::array WORDS{"Finn", Monkey::PHONE.data(), "WELCOME", "小丑鱼", "<font size=99>", "  ", "0",
                           "-1",   "{}%s\\'\""};
/// What a lost player tries first, the likeliest first. The last one brings a collapsed icon bar back.
constexpr std::array<std::string_view, 17> WAYS_OUT{
    "btnOk",       "btnClose", "close_btn",      "btn_close",    "Button_close", "cancel_btn",
    "btn_confirm", "btnStart", "btnBack",        "top_back_btn", "back_btn",     "btnNext",
    "btnCreate",   "btnLeave", "btnLeaveNormal", "btnMenu",      "btnHide"};

/// A name without the number at its end, as the cells of a list are told apart.
std::string_view trimDigits(std::string_view name) {
    while (!name.empty() && (std::isdigit(static_cast<unsigned char>(name.back())) != 0 || name.back() == '_'))
        name.remove_suffix(1);
    return name;
}

}  // namespace

void Monkey::play(double seconds) {
    for (const double end = game_.server.clock().now() + seconds; game_.server.clock().now() < end;) {
        if (random_.chance(TROUBLE_CHANCE)) troubleServer();
        act();
        pause(random_.chance(0.8) ? random_.uniform(0, 0.3f) : random_.uniform(0, 2));
    }
}

bool Monkey::findWayHome() {
    homeward_ = true;
    calmServer();
    pause(LONGEST_TIMEOUT);
    // Of the usual ways out in reach, the ones taken fewer times on this way home come first: one who keeps coming
    // back to a pop-up tries its other button, as the X of the next-day gift that a room's leave button brings up
    // keeps the player in the room, and only the gift's own button claims it or leaves.
    std::map<std::string, int, std::less<>> takenOnTheWay;
    for (int tries = 0; tries < TRIES_FOR_HOME && !isHome(); ++tries) {
        const std::vector<Widget*> widgets = widgetsInReach();
        const auto rank = [&](const Widget* widget) {
            const auto usual = std::ranges::find(WAYS_OUT, widget->name());
            const auto taken = takenOnTheWay.find(identityOf(*widget));
            return std::tuple(usual == WAYS_OUT.end(), taken != takenOnTheWay.end() ? taken->second : 0, usual);
        };
        if (const auto hole = guideHole(); hole && random_.chance(0.8)) {
            // A guide lets only a tap on what it points at through, as a player soon learns.
            game_.player.press(*hole).release();
        } else if (widgets.empty() || random_.chance(0.25)) {
            // Some pop-ups close at a tap beside them.
            game_.player.press(anywhere()).release();
        } else {
            Widget* likeliest = std::ranges::min(widgets, {}, rank);
            const bool seesWayOut = !std::get<0>(rank(likeliest));
            // One who keeps coming back to where it was trusts the usual ways out less, and tries the others.
            const double trust = tries < TRIES_FOR_HOME / 4 ? 0.8 : 0.3;
            tap(seesWayOut && random_.chance(trust) ? *likeliest : choose(widgets), widgets);
            ++takenOnTheWay[lastTap_];
        }
        pause(1);
    }
    homeward_ = false;
    return isHome();
}

void Monkey::act() {
    noteRevealed();
    lastTap_.clear();
    Player& player = game_.player;
    const std::vector<Widget*> widgets = widgetsInReach();
    // On a screen with widgets still untried, a player tries them before it taps beside them or goes back.
    const bool curious = hasUntried(widgets);
    const int taps = curious ? 70 : 55;
    const int roll = random_.between(1, 100);
    if (const auto hole = guideHole(); hole && roll <= 30) {
        player.press(*hole).release();
    } else if (keyboardFocus().inputArea() && (roll <= 70 || isEmpty(focusedBox()))) {
        // An empty box that it has opened, it types into.
        type();
    } else if (roll <= taps && !widgets.empty()) {
        tap(choose(widgets), widgets);
    } else if (roll <= taps + 20) {
        player.press(anywhere()).release();
    } else if (roll <= 98 || curious) {
        drag();
    } else {
        player.back();
    }
}

void Monkey::learn(std::string word) {
    if (word.empty() || std::ranges::count(known_, word) > 0) return;
    known_.push_back(std::move(word));
    if (known_.size() > KNOWN_WORDS) known_.erase(known_.begin());
}

void Monkey::learnFor(std::string hintKey, std::string word) {
    fits_[std::move(hintKey)] = std::move(word);
}

std::optional<std::string> Monkey::fittingWord(const TextField& box) const {
    if (box.inputMode() == InputMode::phoneNumber) return std::string(PHONE);
    const std::string hint = box.placeHolder();
    for (const auto& [key, word] : fits_) {
        if (!hint.empty() && hint == _LANG(key)) return word;
    }
    return std::nullopt;
}

bool Monkey::isEmpty(const TextField* box) {
    return box != nullptr && box->getText().empty();
}

const TextField* Monkey::focusedBox() {
    const auto area = keyboardFocus().inputArea();
    if (!area) return nullptr;
    for (const Widget* widget : widgetsInReach()) {
        const auto* box = dynamic_cast<const TextField*>(widget);
        if (box != nullptr && box->worldBounds().contains(area->center())) return box;
    }
    return nullptr;
}

void Monkey::type() {
    // Half the time it reads what the box asks for, and types that over what it holds if it knows it.
    if (const TextField* box = focusedBox(); box != nullptr && random_.chance(READING)) {
        if (const auto fit = fittingWord(*box)) {
            keyboardFocus().pressKey(EditKey::selectAll);
            keyboardFocus().typeText(*fit);
            return;
        }
    }
    // Often over all that the box holds, as a player does who starts again.
    if (random_.chance(0.5)) keyboardFocus().pressKey(EditKey::selectAll);
    if (!known_.empty() && random_.chance(0.5)) {
        keyboardFocus().typeText(random_.pick(known_));
    } else {
        keyboardFocus().typeText(random_.pick(WORDS));
    }
}

void Monkey::seek(std::vector<std::string> screens, double seconds) {
    sought_ = std::move(screens);
    play(seconds);
    sought_.clear();
}

void Monkey::sitOut(double seconds) {
    // A match's end is told once, so the server keeps calm while it runs.
    calmServer();
    for (const double end = game_.server.clock().now() + seconds; game_.server.clock().now() < end;) {
        noteRevealed();
        lastTap_.clear();
        drag();
        pause(random_.chance(0.8) ? random_.uniform(0, 0.3f) : random_.uniform(0, 2));
    }
}

void Monkey::drag() {
    Player& player = game_.player;
    player.press(anywhere());
    for (int moves = random_.between(1, 6); moves > 0; --moves) player.wait(0.2, FRAME).moveTo(anywhere());
    player.release();
}

void Monkey::troubleServer() {
    calmServer();
    server::ReplyRule& game = game_.server.game().replyToAll();
    server::ReplyRule& web = game_.server.web().replyToAll();
    const int roll = random_.between(1, 100);
    if (roll <= 25) {
        game.delay(random_.uniform(0, 3));
        web.delay(random_.uniform(0, 3));
    } else if (roll <= 45) {
        game.refuse(SystemError::unknown).once();
        web.failWithStatus(503).once();
    } else if (roll <= 50) {
        game.hangUp().once();
        web.hangUp().once();
    } else if (roll <= 53) {
        game_.server.game().dropConnections();
    } else if (roll <= 58) {
        // The connection stays open, but the next request is never answered.
        game.withhold().once();
        web.withhold().once();
    } else if (roll <= 61) {
        // The server falls silent on an open connection until it is calmed; what it is asked meanwhile is handled but
        // never answered.
        game.withhold();
        web.withhold();
    } else if (roll <= 66) {
        game.delay(random_.uniform(LONG_DELAY_MIN, LONG_DELAY_MAX));
        web.delay(random_.uniform(LONG_DELAY_MIN, LONG_DELAY_MAX));
    }
}

void Monkey::calmServer() {
    game_.server.game().replyToAll().restore();
    game_.server.web().replyToAll().restore();
}

void Monkey::tap(const Widget& widget, const std::vector<Widget*>& inReach) {
    lastTap_ = identityOf(widget);
    openBeforeTap_ = openScreens();
    inReachBeforeTap_.clear();
    for (const Widget* other : inReach) inReachBeforeTap_.insert(identityOf(*other));
    tried_.insert(lastTap_);
    tried_.insert(tryOf(widget, inReach));
    doorOn_[lastTap_] = screenOf(widget);
    if (ViewConfig::find(doorOn_[lastTap_]) != nullptr) lastDoor_ = lastTap_;
    game_.player.press(screen::reach(widget).point).release();
}

void Monkey::pause(double seconds) {
    for (double left = seconds; left > 0; left -= GLANCE) {
        game_.player.wait(std::min(left, GLANCE), FRAME);
        noteScreens();
        if (engine().isQuitting()) game_.startAtLoginView();
    }
}

Widget& Monkey::choose(const std::vector<Widget*>& widgets) {
    std::vector<Widget*> untried;
    std::map<std::string, int, std::less<>> untriedOn;
    for (Widget* widget : widgets) {
        int& count = untriedOn[screenOf(*widget)];
        if (isTried(*widget, widgets)) continue;
        untried.push_back(widget);
        ++count;
    }
    for (const auto& [screen, count] : untriedOn) {
        untriedOn_[screen] = count;
        lookedAt_[screen] = game_.server.clock().now();
    }

    // To the first of the screens it wants that it knows a way to, unless it is there; there, it closes what covers it.
    for (const std::string& wanted : sought_) {
        if (openScreens().contains(wanted)) {
            std::vector<Widget*> own;
            std::ranges::copy_if(widgets, std::back_inserter(own),
                                 [&](const Widget* widget) { return screenOf(*widget) == wanted; });
            if (own.empty()) {
                const std::vector<Widget*> waysBack = waysBackAmong(widgets);
                if (!waysBack.empty() && random_.chance(STEERING)) return *random_.pick(waysBack);
                break;
            }
            // It looks the screen over for the way on, before anything else.
            std::vector<Widget*> untriedOwn;
            std::ranges::copy_if(own, std::back_inserter(untriedOwn),
                                 [&](const Widget* widget) { return !isTried(*widget, widgets); });
            if (!untriedOwn.empty() && random_.chance(CURIOSITY)) return pickBySize(untriedOwn);
            // It keeps at the screen rather than leave it: this one is what it has come for, or the nearest to it.
            std::erase_if(own, [this](const Widget* widget) { return closers_.contains(identityOf(*widget)); });
            if (!own.empty() && random_.chance(STEERING)) return *random_.pick(own);
            break;
        }
        const auto doors = nearestDoors(widgets, {{wanted, 0}});
        if (doors.empty()) continue;
        if (random_.chance(STEERING)) return *random_.pick(doors);
        break;
    }
    if (dull_ >= BOREDOM && random_.chance(STEERING)) {
        // Long on one screen without finding anything new, it leaves.
        const std::vector<Widget*> waysBack = waysBackAmong(widgets);
        if (!waysBack.empty()) return *random_.pick(waysBack);
    }
    if (!untried.empty() && random_.chance(CURIOSITY)) return pickBySize(untried);
    if (random_.chance(STEERING)) {
        // Along the shortest known way to something still untried; else to a screen not seen since the last day; or
        // else back the way it came.
        std::map<std::string, int, std::less<>> untriedScreens;
        std::map<std::string, int, std::less<>> staleScreens;
        const double now = game_.server.clock().now();
        for (const auto& [screen, count] : untriedOn_) {
            if (count > 0) untriedScreens[screen] = 0;
            if (!homeward_ && now - lookedAt_[screen] >= STALE) staleScreens[screen] = 0;
        }
        for (const auto& [door, screens] : leadsTo_) {
            for (const std::string& screen : screens) {
                if (!untriedOn_.contains(screen)) untriedScreens[screen] = 0;
            }
        }
        for (auto* targets : {&untriedScreens, &staleScreens}) {
            if (const auto doors = nearestDoors(widgets, std::move(*targets)); !doors.empty()) {
                return *random_.pick(doors);
            }
        }
        const std::vector<Widget*> waysBack = waysBackAmong(widgets);
        if (!waysBack.empty()) return *random_.pick(waysBack);
    }
    return *random_.pick(widgets);
}

Widget& Monkey::pickBySize(const std::vector<Widget*>& widgets) {
    // By area, up to that of a big button.
    constexpr float LARGEST = 200;
    // The cells of a list or a grid, named alike, draw the eye together as much as one of them would alone.
    std::map<std::string, int, std::less<>> alike;
    const auto kindOf = [](const Widget& widget) {
        return screenOf(widget) + "/" + std::string(trimDigits(widget.name()));
    };
    for (const Widget* widget : widgets) ++alike[kindOf(*widget)];
    std::vector<float> weights;
    float total = 0;
    for (const Widget* widget : widgets) {
        const Size size = widget->worldBounds().size();
        // What fills much of the screen is a backdrop rather than a thing to tap.
        const float area = std::max(size.width * size.height, 1.0f);
        const float look = area <= LARGEST * LARGEST ? area : LARGEST * LARGEST * LARGEST * LARGEST / area;
        weights.push_back(look / static_cast<float>(alike[kindOf(*widget)]));
        total += weights.back();
    }
    float roll = random_.uniform(0, total);
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        if ((roll -= weights[i]) <= 0) return *widgets[i];
    }
    return *widgets.back();
}

std::vector<Widget*> Monkey::waysBackAmong(const std::vector<Widget*>& widgets) const {
    std::vector<Widget*> waysBack;
    std::ranges::copy_if(widgets, std::back_inserter(waysBack),
                         [this](const Widget* widget) { return closers_.contains(identityOf(*widget)); });
    return waysBack;
}

bool Monkey::hasUntried(const std::vector<Widget*>& widgets) const {
    return std::ranges::any_of(widgets, [&](const Widget* widget) { return !isTried(*widget, widgets); });
}

bool Monkey::isTried(const Widget& widget, const std::vector<Widget*>& inReach) const {
    return tried_.contains(tryOf(widget, inReach));
}

std::string Monkey::tryOf(const Widget& widget, const std::vector<Widget*>& inReach) {
    std::string tried = identityOf(widget);
    // The boxes that lie close below its grandparent in the screen's tree, as a form's boxes lie beside its buttons
    // and each other. A screen's tabs lie further from the boxes of their pages.
    constexpr int FORM_DEPTH = 3;
    const Node* form = widget.parent() != nullptr ? widget.parent()->parent() : nullptr;
    if (form == nullptr) return tried;
    for (const Widget* other : inReach) {
        const auto* box = dynamic_cast<const TextField*>(other);
        if (box == nullptr || other == &widget) continue;
        const Node* above = other->parent();
        for (int depth = 1; above != nullptr && above != form && depth < FORM_DEPTH; ++depth) above = above->parent();
        if (above == form) tried += "\x1f" + box->getText();
    }
    return tried;
}

std::vector<Widget*> Monkey::nearestDoors(const std::vector<Widget*>& widgets,
                                          std::map<std::string, int, std::less<>> distances) const {
    // Each pass lets the known distances go one door further back, until none gets shorter.
    for (bool shorter = true; shorter;) {
        shorter = false;
        for (const auto& [door, on] : doorOn_) {
            const auto steps = stepsFrom(door, distances);
            if (!steps) continue;
            const auto known = distances.find(on);
            if (known != distances.end() && known->second <= *steps) continue;
            distances[on] = *steps;
            shorter = true;
        }
    }
    std::vector<Widget*> nearest;
    int fewest = std::numeric_limits<int>::max();
    for (Widget* widget : widgets) {
        const auto steps = stepsFrom(identityOf(*widget), distances);
        if (!steps || *steps > fewest) continue;
        if (*steps < fewest) nearest.clear();
        fewest = *steps;
        nearest.push_back(widget);
    }
    return nearest;
}

std::optional<int> Monkey::stepsFrom(const std::string& path,
                                     const std::map<std::string, int, std::less<>>& distances) const {
    if (const auto shown = revealed_.find(path); shown != revealed_.end()) {
        if (std::ranges::any_of(shown->second, [this](const std::string& it) { return !tried_.contains(it); }))
            return 1;
    }
    std::optional<int> fewest;
    if (const auto led = leadsTo_.find(path); led != leadsTo_.end()) {
        for (const std::string& screen : led->second) {
            const auto distance = distances.find(screen);
            if (distance != distances.end() && (!fewest || distance->second + 1 < *fewest))
                fewest = distance->second + 1;
        }
    }
    return fewest;
}

void Monkey::noteRevealed() {
    if (lastTap_.empty()) return;
    const auto open = openScreens();
    // What opens a screen that it has not opened before, or brings widgets into reach that it had not tried, is
    // something new.
    ++dull_;
    for (const Widget* widget : widgetsInReach()) {
        std::string path = identityOf(*widget);
        if (inReachBeforeTap_.contains(path)) continue;
        if (!tried_.contains(path)) dull_ = 0;
        // A tap that opened a screen is remembered as a door instead.
        if (open == openBeforeTap_) revealed_[lastTap_].insert(std::move(path));
    }
}

void Monkey::noteScreens() {
    const auto open = openScreens();
    for (const std::string& screen : open) {
        reached_.insert(screen);
        if (lastTap_.empty() || openBeforeTap_.contains(screen)) continue;
        if (leadsTo_[lastTap_].insert(screen).second) dull_ = 0;
        // A tap on what lies over the screens, such as the fade of a screen change or the wait for the server, only
        // happened on the way: the screen came through the door before it.
        if (lastDoor_ != lastTap_ && !lastDoor_.empty()) leadsTo_[lastDoor_].insert(screen);
    }
    if (!lastTap_.empty() && !std::ranges::includes(open, openBeforeTap_)) closers_.insert(lastTap_);
}

std::set<std::string, std::less<>> Monkey::openScreens() {
    std::set<std::string, std::less<>> open;
    for (Node* node : screen::shownNodes()) {
        const auto* view = dynamic_cast<const ViewBase*>(node);
        if (view != nullptr && ViewConfig::find(view->name()) != nullptr) open.insert(view->name());
    }
    return open;
}

std::string Monkey::identityOf(const Widget& widget) {
    std::string path = screen::pathOf(widget);
    if (dynamic_cast<const TextField*>(&widget) != nullptr) return path;
    // Pages that replace each other in one place have buttons of the same name: a player tells them apart by their
    // captions. Digits are left out, as they count down or up.
    for (const Ref<Node>& child : widget.children()) {
        const auto* caption = dynamic_cast<const Text*>(child.get());
        if (caption == nullptr || !caption->isVisible()) continue;
        std::string said = caption->shownText();
        std::erase_if(said, [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
        if (!said.empty()) return path + " \"" + said + "\"";
    }
    return path;
}

std::string Monkey::screenOf(const Widget& widget) {
    std::string_view outermost;
    for (const Node* above = &widget; above != nullptr; above = above->parent()) {
        if (ViewConfig::find(above->name()) != nullptr) return above->name();
        if (!above->name().empty()) outermost = above->name();
    }
    return std::string(outermost);
}

Vec2 Monkey::anywhere() {
    return {random_.uniform(0, SCREEN_SIZE.width), random_.uniform(0, SCREEN_SIZE.height)};
}

std::vector<Widget*> Monkey::widgetsInReach() {
    std::vector<Widget*> widgets;
    for (Node* node : screen::shownNodes()) {
        auto* widget = dynamic_cast<Widget*>(node);
        if (widget != nullptr && widget->isTouchEnabled() && screen::reach(*widget)) widgets.push_back(widget);
    }
    return widgets;
}

std::string Monkey::describeReach() {
    std::string paths;
    for (const Widget* widget : widgetsInReach()) paths += " " + screen::pathOf(*widget);
    if (viewManager->getRequestView()->isVisible()) paths += " (under the wait overlay)";
    return paths;
}

std::optional<Vec2> Monkey::guideHole() {
    for (Node* node : screen::shownNodes()) {
        auto* clip = dynamic_cast<StencilClip*>(node);
        if (clip == nullptr || clip->parent() == nullptr || clip->parent()->name() != GUIDE_VIEW) continue;
        // The stencil is no child of the clip, but lies in its space.
        if (!clip->stencil().children().empty()) {
            return clip->toWorld(clip->stencil().children().front()->bounds().center());
        }
        // A node that is no widget leaves no hole: the pulsing sign beside it shows where it is.
        const Node* sign = clip->parent()->findChild("guideSign");
        return sign != nullptr && sign->isVisible() ? std::optional(sign->worldBounds().center()) : std::nullopt;
    }
    return std::nullopt;
}

bool Monkey::isHome() {
    return Player::canTap("Button_normal") && Player::canTap("Button_gold");
}

}  // namespace reef::test
