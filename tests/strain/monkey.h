#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/time/random.h"
#include "support/game.h"

namespace reef {
class Widget;
}

namespace reef::test {

/// Plays without a plan, against a server that delays, refuses and hangs up. The same seed plays the same game.
class Monkey {
public:
    Monkey(Game& game, std::uint64_t seed) : game_(game), random_(seed) {}

    /// For that many seconds on the game's clock.
    void play(double seconds);
    /// Calms the server, and looks for the way back to the lobby from wherever the game has got to.
    bool findWayHome();
    /// The paths of the widgets that a tap could get to now, for failure messages.
    static std::string describeReach();
    /// The view keys of every screen that it has seen open so far.
    const std::set<std::string, std::less<>>& reached() const { return reached_; }

private:
    void act();
    void troubleServer();
    void calmServer();
    void tap(const Widget& widget);
    void pause(double seconds);
    /// A widget not tapped before, if chance has it and there is one; else any.
    Widget& choose(const std::vector<Widget*>& widgets);
    void noteScreens();
    Vec2 anywhere();
    static std::vector<Widget*> widgetsInReach();
    /// The middle of the hole that the step guide leaves over what it points at, while it does.
    static std::optional<Vec2> guideHole();
    static bool isHome();

    Game& game_;
    Random random_;
    std::set<std::string, std::less<>> reached_;
    /// The paths of the widgets tapped so far: a curious player tries what it has not tried yet.
    std::set<std::string, std::less<>> tried_;
};

}  // namespace reef::test
