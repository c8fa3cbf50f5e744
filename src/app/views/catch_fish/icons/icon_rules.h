#pragma once

#include "app/models/login/player_status.h"

namespace reef {

class IconSet;

/// Shows and hides a battle's icons by the switches, the activities' windows and the player's progress.
class IconRules {
public:
    /// Keeps the switches as they are now.
    explicit IconRules(const IconSet& icons) : icons_(icons), playerStatus_(playerStatus()) {}

    /// The rules that change with an event.
    void applyState() const;
    /// Those that change with the time: the online award and the activities.
    void applyClock() const;

private:
    const IconSet& icons_;
    PlayerStatus playerStatus_;
};

}  // namespace reef
