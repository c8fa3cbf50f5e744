/*
 * Keeps the room list in step with the server's snapshots and tracks which room is the player's
 * own. Changes are stored before they are announced, so listeners can query the model from inside
 * an event. A began snapshot and a join that fills the room both lead to arenaBegan, which starts
 * the countdown for the own room.
 */
#include "app/models/arena/arena_model.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "app/models/catch_fish/catch_fish_config.h"
#include "app/utils/lang.h"
#include "app/utils/table.h"
#include "engine/base/format.h"
#include "engine/time/device_clock.h"

namespace reef {
namespace {

constexpr double COUNTDOWN_SECONDS = 5;

}  // namespace

ArenaRow ArenaRow::fromJson(const Json& row) {
    // The values follow the order of ArenaRow's fields, so the two must change together.
    return {_LANG(row["name"].asString()), row["type"].asInt(), row["level"].asInt(), row["bet"].as<AwardItem>(),
            row["award"].as<std::vector<AwardItem>>()};
}

const ArenaRow* ArenaRow::find(int type, int level) {
    for (const ArenaRow& row : _CONFIG<ArenaRow>()) {
        if (row.type == type && row.level == level) return &row;
    }
    return nullptr;
}

std::string arenaRoomName(int type, int level, int roomId) {
    const ArenaRow* kind = ArenaRow::find(type, level);
    std::string name = kind != nullptr ? kind->name : "";
    // After a Latin word the number would read as its end: "Rookie Match 007", but "新手场007".
    if (!name.empty() && std::isalpha(static_cast<unsigned char>(name.back())) != 0) name += ' ';
    return formatText("%s%03d", name, roomId);
}

void ArenaModel::setArenaList(const msg::catch_fish::ArenaList& list) {
    rooms_ = list.rooms;
    myRoomId_ = list.myRoomId;
    dispatchEvent(EVENT_UPDATE_ARENA_LIST, {LIST_INIT});
}

void ArenaModel::updateArenaInfo(const ArenaRoom& snapshot) {
    const auto listed = std::ranges::find(rooms_, snapshot.roomId, &ArenaRoom::roomId);
    if (listed != rooms_.end() && snapshot.players.empty()) {
        // Copied because erase invalidates the iterator, while the event still has to carry the
        // removed room.
        const ArenaRoom gone = *listed;
        rooms_.erase(listed);
        dispatchEvent(EVENT_UPDATE_ARENA_LIST, {LIST_REMOVE, gone});
    } else if (listed != rooms_.end()) {
        *listed = snapshot;
        if (snapshot.isBegan) arenaBegan(snapshot.roomId);
        dispatchEvent(EVENT_UPDATE_ARENA_LIST, {LIST_CHANGE, snapshot});
    } else if (!snapshot.players.empty()) {
        // An unlisted room is added only with players in it; an empty one leaves the list
        // untouched.
        rooms_.push_back(snapshot);
        dispatchEvent(EVENT_UPDATE_ARENA_LIST, {LIST_ADD, snapshot});
    }
    dispatchEvent(EVENT_UPDATE_JOIN_NUM);
}

void ArenaModel::joinSuc(int roomId) {
    myRoomId_ = roomId;
    dispatchEvent(EVENT_JOIN_SUC);
    dispatchEvent(EVENT_UPDATE_JOIN_NUM);
    const ArenaRoom* room = getJoinArena();
    // The join that fills the last seat starts the countdown. A room that is not listed has no
    // known seats, so nothing starts.
    if (room != nullptr && std::ssize(room->players) >= SEAT_COUNT) arenaBegan(roomId);
}

void ArenaModel::cancelJoinSuc() {
    myRoomId_ = 0;
    dispatchEvent(EVENT_CANCEL_JOIN_SUC);
    dispatchEvent(EVENT_UPDATE_JOIN_NUM);
}

void ArenaModel::giveUpArena() {
    // Unlike cancelJoinSuc, this drops a running countdown as well.
    clearJoin();
    dispatchEvent(EVENT_UPDATE_JOIN_NUM);
}

void ArenaModel::clearJoin() {
    myRoomId_ = 0;
    beginTime_.reset();
    beginRoomId_.reset();
}

const ArenaRoom* ArenaModel::getJoinArena() const {
    // While myRoomId_ is still unset it equals no room's id, so the result is null.
    const auto mine = std::ranges::find_if(rooms_, [this](const ArenaRoom& room) { return room.roomId == myRoomId_; });
    return mine != rooms_.end() ? &*mine : nullptr;
}

int ArenaModel::secondsToBegin() const {
    // Rounds to the nearest second: 3.98 and 4.02 seconds left both give 4.
    return beginTime_ ? static_cast<int>(std::lround(*beginTime_ - deviceClock().now())) : 0;
}

void ArenaModel::arenaBegan(int roomId) {
    if (roomId == myRoomId_) {
        beginTime_ = deviceClock().now() + COUNTDOWN_SECONDS;
        beginRoomId_ = roomId;
        dispatchEvent(EVENT_ARENA_BEGAN, roomId);
    }
    dispatchEvent(EVENT_OTHER_ARENA_BEGAN, roomId);
}

void ArenaModel::setDoingArena(const msg::catch_fish::DoingArena& match) {
    doing_ = match;
    // A match without a room id still replaces the stored one, but silently.
    if (match.roomId) dispatchEvent(EVENT_GET_DOING_ARENA);
}

}  // namespace reef
