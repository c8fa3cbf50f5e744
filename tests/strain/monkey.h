#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/time/random.h"
#include "support/game.h"

namespace reef {
class TextField;
class Widget;
}  // namespace reef

namespace reef::test {

/// Plays without a plan, against a server that delays, refuses and hangs up. The same seed plays the same game.
class Monkey {
public:
    /// The number of its own phone, which it types among its words.
    static constexpr std::string_view PHONE = "13800138000";

    Monkey(Game& game, std::uint64_t seed) : game_(game), random_(seed) {}

    /// For that many seconds on the game's clock.
    void play(double seconds);
    /// For that many seconds too, but as a player who wants to get to one of some screens, the first one first: along
    /// the shortest way that it knows to the first that it knows a way to, where it keeps at that screen's widgets
    /// rather than leave; and else as it always plays.
    void seek(std::vector<std::string> screens, double seconds);
    /// Fishes where it sits for that many seconds: it only drags across the sea, which fires, and takes no widget and
    /// no back key, as a player does who has come to sit out a match. The server keeps calm meanwhile.
    void sitOut(double seconds);
    /// Calms the server, and looks for the way back to the lobby from wherever the game has got to.
    bool findWayHome();
    /// The paths of the widgets that a tap could get to now, for failure messages.
    static std::string describeReach();
    /// Words that the player knows besides the usual ones, such as its account's name or a code that its phone has
    /// received. It types them as often as all the others together.
    void learn(std::string word);
    /// A word for the boxes that show the game's text of this key as their hint while empty, such as the code that its
    /// phone has received for a box that asks for a code. A player who reads what a box asks for types what fits.
    void learnFor(std::string hintKey, std::string word);
    /// The view keys of every screen that it has seen open so far.
    const std::set<std::string, std::less<>>& reached() const { return reached_; }

private:
    void act();
    void type();
    /// What fits the box, if it knows: its phone number where a box takes one, or a word learnt for its hint.
    std::optional<std::string> fittingWord(const TextField& box) const;
    /// The box that has the keyboard, if it is in reach.
    static const TextField* focusedBox();
    static bool isEmpty(const TextField* box);
    void troubleServer();
    void calmServer();
    /// `inReach` is what a tap could get to now.
    void tap(const Widget& widget, const std::vector<Widget*>& inReach);
    void pause(double seconds);
    /// Presses, moves about and lets go: in the sea, that fires.
    void drag();
    /// A widget not tapped before, if chance has it and there is one; else, as often, the first door of the shortest
    /// known way to a screen with widgets still untried, or else (unless it is on its way home) to one not seen since
    /// the last day, or one that has closed its screen before; else any.
    Widget& choose(const std::vector<Widget*>& widgets);
    bool hasUntried(const std::vector<Widget*>& widgets) const;
    /// Whether it has tapped the widget before, as `tryOf` knows it among those in reach.
    bool isTried(const Widget& widget, const std::vector<Widget*>& inReach) const;
    /// What it remembers of having tapped a widget among those in reach: on a form, also what the form's other boxes
    /// held. A player who has typed something new tries the form's buttons, and its other boxes, again.
    static std::string tryOf(const Widget& widget, const std::vector<Widget*>& inReach);
    /// Those of the widgets that have closed their screen before.
    std::vector<Widget*> waysBackAmong(const std::vector<Widget*>& widgets) const;
    /// Notes the screens that have opened, and which of them the last tap opened or closed.
    void noteScreens();
    /// Of the widgets, those that are the first door of the shortest known way toward the screens at distance 0;
    /// none when no known way leads there. Untried widgets that a tapped one brought into reach count as such a screen.
    std::vector<Widget*> nearestDoors(const std::vector<Widget*>& widgets,
                                      std::map<std::string, int, std::less<>> distances) const;
    /// How many doors this widget is from a screen of `distances` along the known ways.
    std::optional<int> stepsFrom(const std::string& path,
                                 const std::map<std::string, int, std::less<>>& distances) const;
    /// One of the untried widgets, the bigger ones likelier, as they draw the eye.
    Widget& pickBySize(const std::vector<Widget*>& widgets);
    /// Notes what the last tap brought into reach.
    void noteRevealed();
    Vec2 anywhere();
    static std::vector<Widget*> widgetsInReach();
    /// The middle of the hole that the step guide leaves over what it points at, while it does.
    static std::optional<Vec2> guideHole();
    static bool isHome();
    /// The view keys of the screens that are open now.
    static std::set<std::string, std::less<>> openScreens();
    /// How it knows a widget again: by its path and by the first words that it shows.
    static std::string identityOf(const Widget& widget);
    /// The view key of the screen that a widget lies on, or the name of the scene's layer that holds it.
    static std::string screenOf(const Widget& widget);

    Game& game_;
    Random random_;
    std::set<std::string, std::less<>> reached_;
    std::vector<std::string> known_;
    /// By the text key of a box's hint, the word that it asks for.
    std::map<std::string, std::string, std::less<>> fits_;
    /// The widgets tapped so far, by their identity and by `tryOf`: a curious player tries what it has not tried yet.
    std::set<std::string, std::less<>> tried_;
    /// By the path of a tapped widget, the screens that opened after it: a player remembers where a door leads.
    std::map<std::string, std::set<std::string, std::less<>>, std::less<>> leadsTo_;
    /// By the path of a tapped widget, the screen that it lies on.
    std::map<std::string, std::string, std::less<>> doorOn_;
    /// The paths of the tapped widgets after which a screen that was open closed: the ways back.
    std::set<std::string, std::less<>> closers_;
    /// By screen, how many widgets in reach were still untried when it was last seen.
    std::map<std::string, int, std::less<>> untriedOn_;
    /// By screen, when it was last seen on the game's clock.
    std::map<std::string, double, std::less<>> lookedAt_;
    /// By the path of a tapped widget, the widgets that it brought into reach on its own screen, as a menu button does.
    std::map<std::string, std::set<std::string, std::less<>>, std::less<>> revealed_;
    /// The last tap, and the screens that were open and the widgets that were in reach before it.
    std::string lastTap_;
    /// The last tap on a screen, rather than on what lies over the screens.
    std::string lastDoor_;
    /// The screens that it wants to get to, if any, the likeliest first.
    std::vector<std::string> sought_;
    /// Whether it is looking for the way back to the lobby.
    bool homeward_ = false;
    /// How many taps in a row have brought nothing new.
    int dull_ = 0;
    std::set<std::string, std::less<>> openBeforeTap_;
    std::set<std::string, std::less<>> inReachBeforeTap_;
};

}  // namespace reef::test
