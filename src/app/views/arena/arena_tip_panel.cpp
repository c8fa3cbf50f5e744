/*
 * Keeps a banner in step with the player's arena state through a small state machine. Model events
 * lead to followJoinedRoom, enterReady or enterDoing, and each of these goes through enter, which
 * sets the state, the room id and the visible panel together. In READY a timer ticks once a second
 * and enters the match when the time is up.
 */
#include "app/views/arena/arena_tip_panel.h"

#include "app/controllers/arena_ctrl.h"
#include "app/models/catch_fish/catch_fish_config.h"
#include "app/utils/lang.h"
#include "app/views/common_view/html_label.h"
#include "app/views/view_manager.h"
#include "engine/base/format.h"
#include "engine/time/device_clock.h"
#include "engine/ui/text.h"

namespace reef {

ArenaTipPanel::ArenaTipPanel() : ViewBase(LAYOUT_NAME), arena_(modelOf<ArenaCtrl>()) {}

void ArenaTipPanel::onCreate() {
    setName("arenaTip");
    setModel(arena_);
    addModelEvent(ArenaModel::EVENT_ARENA_BEGAN, [this](int roomId) {
        ArenaCtrl::freezeEvents();
        enterReady(roomId);
    });
    addModelEvent(ArenaModel::EVENT_UPDATE_JOIN_NUM, &ArenaTipPanel::followJoinedRoom);
    addModelEvent(ArenaModel::EVENT_GET_DOING_ARENA, &ArenaTipPanel::enterDoing);
    addModelEvent(ArenaModel::EVENT_CANCEL_JOIN_SUC, [] { viewManager->showTip(_LANG("ARENA_CANCEL_JOIN_SUC")); });
    child<Widget>("btnCancelJoin").onTap([this] { handleTouchCancel(); });
    // Reads roomId_ at the tap and not now, so it enters the room of the latest state.
    child<Widget>("btnEnter").onTap([this] { controller<ArenaCtrl>()->enterArena(roomId_); });

    followJoinedRoom();
    // The start may have been announced before this panel subscribed, so a begin time still ahead
    // resumes the countdown. One that has passed starts none.
    if (arena_.getBeginTime() > deviceClock().now()) enterReady(arena_.getBeginRoomId().value_or(0));
}

void ArenaTipPanel::enter(State state, int roomId) {
    state_ = state;
    roomId_ = roomId;
    setVisible(state != State::NONE);
    child("pnlWaiting").setVisible(state != State::DOING);
    child("pnlDoing").setVisible(state == State::DOING);
    // Without this a countdown would go on behind the hidden banner and still enter a match that
    // the player has given up.
    if (state == State::NONE) cancel(countdown_);
}

void ArenaTipPanel::followJoinedRoom() {
    const ArenaRoom* room = arena_.getJoinArena();
    // Tested before READY, so losing the room hides the banner even during the countdown.
    if (room == nullptr) return enter(State::NONE);
    // A change in the number of players must not turn a running countdown back into the waiting
    // text.
    if (state_ == State::READY) return;
    enter(State::MATCHING, room->roomId);
    if (const ArenaRow* kind = ArenaRow::find(room->type, room->level))
        showWaiting(kind->name, formatText(_LANG("ARENA_MATCHING"), room->players.size(), SEAT_COUNT));
}

void ArenaTipPanel::enterReady(int roomId) {
    enter(State::READY, roomId);
    showSecondsLeft();
    // A second start event would otherwise leave two timers running, and the match would be
    // entered twice.
    cancel(countdown_);
    countdown_ = every(1, [this, roomId] {
        // With three seconds left the banner shows 3, 2 and 1; the tick that finds zero stops the
        // timer first and then enters.
        if (secondsLeft() > 0) return showSecondsLeft();
        cancel(countdown_);
        controller<ArenaCtrl>()->enterArena(roomId);
    });
}

void ArenaTipPanel::enterDoing() {
    const auto& match = arena_.getDoingArena();
    if (!match) return;
    enter(State::DOING, match->roomId.value_or(0));
    if (const ArenaRow* kind = ArenaRow::find(match->type, match->level))
        child("pnlDoing").child<Text>("txtTitle").setText(kind->name);
}

int ArenaTipPanel::secondsLeft() const {
    return arena_.secondsToBegin();
}

void ArenaTipPanel::showSecondsLeft() {
    showWaiting(_LANG("ARENA_START_TITLE"), formatText(_LANG("ARENA_START_LEFT_TIME"), secondsLeft()));
}

void ArenaTipPanel::showWaiting(std::string_view title, std::string_view detail) {
    child("pnlWaiting").child<Text>("txtTitle").setText(title);
    child<HTMLLabel>("txtDetail").setString(detail);
}

void ArenaTipPanel::handleTouchCancel() {
    if (state_ == State::MATCHING) return controller<ArenaCtrl>()->cancelJoinArena();
    // The request works from a copy of the room id taken at the tap. Only the callback that
    // touches the panel goes through guard.
    const auto giveUp = [roomId = roomId_, done = guard([this] { enter(State::NONE); })] {
        controller<ArenaCtrl>()->giveUpArena(roomId, done);
    };
    viewManager->alert({.type = AlertViewType::CONFIRM,
                        .title = _LANG("ARENA_TITLE"),
                        .content = _LANG("ARENA_GIVE_UP"),
                        .buttons = {{.handler = giveUp}}});
}

}  // namespace reef
