#pragma once

#include "app/views/view_base.h"

namespace reef {

class ArenaModel;

/// The banner that follows the player's arena state while they fish: the room that they wait in, the countdown after
/// which it enters the match by itself, or a running match to go back to.
class ArenaTipPanel : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "arena_tip_panel";
    enum class State { NONE, MATCHING, READY, DOING };

    ArenaTipPanel();

    State state() const { return state_; }

private:
    void onCreate() override;
    void enter(State state, int roomId = 0);
    void followJoinedRoom();
    void enterReady(int roomId);
    void enterDoing();
    int secondsLeft() const;
    void showSecondsLeft();
    void showWaiting(std::string_view title, std::string_view detail);
    void handleTouchCancel();

    ArenaModel& arena_;
    State state_ = State::NONE;
    int roomId_ = 0;
    TimerHandle countdown_ = TimerHandle::NONE;
};

}  // namespace reef
