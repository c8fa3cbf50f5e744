#include "strain/monkey.h"

#include <algorithm>
#include <array>

#include "app/views/common_view/request_view.h"
#include "app/views/view_base.h"
#include "app/views/view_config.h"
#include "app/views/view_manager.h"
#include "engine/engine.h"
#include "engine/input/keyboard_focus.h"
#include "engine/scene/stencil_clip.h"
#include "engine/ui/widget.h"
#include "support/screen.h"

namespace reef::test {
namespace {

constexpr double FRAME = 1.0 / 30;
constexpr double TROUBLE_CHANCE = 0.04;
constexpr double CURIOSITY = 0.8;
/// How often a player who has tried all in reach goes back through a door to where something is left to try.
constexpr double STEERING = 0.7;
/// How often it looks at which screens are open; shorter than most screens stay.
constexpr double GLANCE = 0.25;
/// A reply this late comes after the client has given up on it, which happens after a few seconds.
constexpr float LONG_DELAY_MIN = 6;
constexpr float LONG_DELAY_MAX = 30;
/// Longer than any request waits for its reply, and than the longest delay.
constexpr double LONGEST_TIMEOUT = 35;
constexpr int TRIES_FOR_HOME = 300;
constexpr std::string_view GUIDE_VIEW = "play_guide.guide_view";
/// The newest that a player keeps in mind.
constexpr std::size_t KNOWN_WORDS = 4;

constexpr std::array WORDS{"Finn", "13800138000", "WELCOME", "小丑鱼", "<font size=99>", "  ", "0", "-1", "{}%s\\'\""};
/// What a lost player tries first, the likeliest first. The last one brings a collapsed icon bar back.
constexpr std::array<std::string_view, 14> WAYS_OUT{
    "btnOk",   "btnClose", "close_btn", "btn_close", "Button_close",   "cancel_btn", "btnStart",
    "btnBack", "btnNext",  "btnCreate", "btnLeave",  "btnLeaveNormal", "btnMenu",    "btnHide"};

}  // namespace

void Monkey::play(double seconds) {
    for (const double end = game_.server.clock().now() + seconds; game_.server.clock().now() < end;) {
        if (random_.chance(TROUBLE_CHANCE)) troubleServer();
        act();
        pause(random_.chance(0.8) ? random_.uniform(0, 0.3f) : random_.uniform(0, 2));
    }
}

bool Monkey::findWayHome() {
    calmServer();
    pause(LONGEST_TIMEOUT);
    for (int tries = 0; tries < TRIES_FOR_HOME && !isHome(); ++tries) {
        const std::vector<Widget*> widgets = widgetsInReach();
        const auto rank = [](const Widget* widget) { return std::ranges::find(WAYS_OUT, widget->name()); };
        if (const auto hole = guideHole(); hole && random_.chance(0.8)) {
            // A guide lets only a tap on what it points at through, as a player soon learns.
            game_.player.press(*hole).release();
        } else if (widgets.empty() || random_.chance(0.25)) {
            // Some pop-ups close at a tap beside them.
            game_.player.press(anywhere()).release();
        } else {
            Widget* likeliest = std::ranges::min(widgets, {}, rank);
            const bool seesWayOut = rank(likeliest) != WAYS_OUT.end();
            // One who keeps coming back to where it was trusts the usual ways out less, and tries the others.
            const double trust = tries < TRIES_FOR_HOME / 4 ? 0.8 : 0.3;
            tap(seesWayOut && random_.chance(trust) ? *likeliest : choose(widgets), widgets);
        }
        pause(1);
    }
    return isHome();
}

void Monkey::act() {
    noteRevealed();
    lastTap_.clear();
    Player& player = game_.player;
    const int roll = random_.between(1, 100);
    if (const auto hole = guideHole(); hole && roll <= 30) {
        player.press(*hole).release();
    } else if (keyboardFocus().inputArea() && roll <= 70) {
        type();
    } else if (const auto widgets = widgetsInReach(); roll <= 55 && !widgets.empty()) {
        tap(choose(widgets), widgets);
    } else if (roll <= 75) {
        player.press(anywhere()).release();
    } else if (roll <= 98) {
        player.press(anywhere());
        for (int moves = random_.between(1, 6); moves > 0; --moves) player.wait(0.2, FRAME).moveTo(anywhere());
        player.release();
    } else {
        player.back();
    }
}

void Monkey::learn(std::string word) {
    if (word.empty() || std::ranges::count(known_, word) > 0) return;
    known_.push_back(std::move(word));
    if (known_.size() > KNOWN_WORDS) known_.erase(known_.begin());
}

void Monkey::type() {
    // Often over all that the box holds, as a player does who starts again.
    if (random_.chance(0.5)) keyboardFocus().pressKey(EditKey::selectAll);
    if (!known_.empty() && random_.chance(0.5)) {
        keyboardFocus().typeText(random_.pick(known_));
    } else {
        keyboardFocus().typeText(random_.pick(WORDS));
    }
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
    lastTap_ = screen::pathOf(widget);
    openBeforeTap_ = openScreens();
    inReachBeforeTap_.clear();
    for (const Widget* other : inReach) inReachBeforeTap_.insert(screen::pathOf(*other));
    tried_.insert(lastTap_);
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
        if (tried_.contains(screen::pathOf(*widget))) continue;
        untried.push_back(widget);
        ++count;
    }
    for (const auto& [screen, count] : untriedOn) untriedOn_[screen] = count;

    if (!untried.empty() && random_.chance(CURIOSITY)) return *random_.pick(untried);
    if (random_.chance(STEERING)) {
        std::vector<Widget*> doors;
        for (Widget* widget : widgets) {
            if (leadsToUntried(*widget)) doors.push_back(widget);
        }
        if (!doors.empty()) return *random_.pick(doors);
    }
    return *random_.pick(widgets);
}

bool Monkey::leadsToUntried(const Widget& widget) const {
    const std::string path = screen::pathOf(widget);
    if (const auto shown = revealed_.find(path); shown != revealed_.end()) {
        if (std::ranges::any_of(shown->second, [this](const std::string& it) { return !tried_.contains(it); }))
            return true;
    }
    const auto led = leadsTo_.find(path);
    if (led == leadsTo_.end()) return false;
    return std::ranges::any_of(led->second, [this](const std::string& screen) {
        const auto untried = untriedOn_.find(screen);
        return untried == untriedOn_.end() || untried->second > 0;
    });
}

void Monkey::noteRevealed() {
    // A tap that opened a screen is remembered as a door instead.
    if (lastTap_.empty() || openScreens() != openBeforeTap_) return;
    for (const Widget* widget : widgetsInReach()) {
        std::string path = screen::pathOf(*widget);
        if (!inReachBeforeTap_.contains(path)) revealed_[lastTap_].insert(std::move(path));
    }
}

void Monkey::noteScreens() {
    for (const std::string& screen : openScreens()) {
        reached_.insert(screen);
        if (!lastTap_.empty() && !openBeforeTap_.contains(screen)) leadsTo_[lastTap_].insert(screen);
    }
}

std::set<std::string, std::less<>> Monkey::openScreens() {
    std::set<std::string, std::less<>> open;
    for (Node* node : screen::shownNodes()) {
        const auto* view = dynamic_cast<const ViewBase*>(node);
        if (view != nullptr && ViewConfig::find(view->name()) != nullptr) open.insert(view->name());
    }
    return open;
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
