#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "engine/time/random.h"
#include "engine/time/scheduler.h"
#include "support/game.h"

namespace reef::test {

class Monkey;

/// The game's minutes that a day's visit of the long game lasts.
constexpr int MINUTES_PER_DAY = 6;

/// What half an hour of a real game brings besides the player's own taps: what the server's operator does, what the
/// player does elsewhere or is given, and what its phone and the clock bring. Each changes the world only as a server,
/// an operator, a device or the clock would; none opens a screen or taps, so that the monkey still has to come upon
/// what follows by itself.
class Happenings {
public:
    Happenings(Game& game, Monkey& monkey, std::uint64_t seed);
    ~Happenings();
    Happenings(const Happenings&) = delete;
    Happenings& operator=(const Happenings&) = delete;

    /// At the start of the round that begins at this minute of the game, before a new day's visit, with the player at
    /// home in the lobby. The minutes that bring something are those at which the long game's rounds begin.
    void at(int minute);

private:
    /// The player's phone: what the game hands to another app, and the messages that arrive.
    void lookAtPhone();
    /// The game starts anew, as after the phone has ended it, and the player begins again at the start screens.
    void restartGame(bool offline = false);
    void comeBackAt(int hour, int minute);
    void lendGun(int gunId);
    void mailGun(int gunId);
    /// Others fill a round in which the player holds entries, and the player's ticket comes up.
    void drawWithPlayer();
    void joinHuntElsewhere();
    void creditNewPackage();
    void bindPhone();
    void saveAddressElsewhere();
    void changePasswordElsewhere();
    void sortOutPassword();
    void spendGoldElsewhere();

    /// Whether the player holds entries in the open round of that prize of the treasure hunt.
    bool holdsEntries(int itemId);
    /// The player's role on the server, as the client last knew it.
    server::Role* player();

    Game& game_;
    Monkey& monkey_;
    Random random_;
    server::RoleId roleId_ = 0;
    TimerHandle phone_ = TimerHandle::NONE;
    TimerHandle network_ = TimerHandle::NONE;
    TimerHandle passwords_ = TimerHandle::NONE;
    TimerHandle giftCode_ = TimerHandle::NONE;
    bool paying_ = false;
    /// Luck comes once in a game.
    bool hasWon_ = false;
    /// Whether this phone's password did not open the account at the last look.
    bool wasLockedOut_ = false;
    /// Orders that the player has answered in its payment app, and the code its phone showed last.
    std::set<std::string, std::less<>> answered_;
    std::set<std::string, std::less<>> seenOrders_;
    std::string lastCode_;
};

}  // namespace reef::test
