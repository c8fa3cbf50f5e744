/*
 * Silences the room's pushes on a session, or collects them in order of arrival, and replays them
 * on release. All three methods work from one list, so a push that is missing there passes
 * straight through.
 */
#include "app/controllers/game/room_push_queue.h"

#include "app/protocol/catch_fish.h"
#include "utils/session.h"

namespace reef {
namespace {

std::vector<const MessageDef*> roomPushes() {
    const auto& m = M_CatchFish;
    return {&m.handlePlayerEnter,   &m.handlePlayerLeave, &m.handleFishBorn,
            &m.handleFire,          &m.handleHit,         &m.handleAim,
            &m.onUpFishInfo,        &m.handleStopAim,     &m.handleUpdateGun,
            &m.handleDrop,          &m.handleFishStrikes, &m.handlePlayerGoldUpdate,
            &m.handleDropThreasure, &m.handleFreeze,      &m.handleUnfreeze,
            &m.handleJieNeng,       &m.onSlice,           &m.onSliceFinish};
}

}  // namespace

void RoomPushQueue::freeze(Session& connection) {
    for (const MessageDef* push : roomPushes()) connection.freezeEvent(*push);
}

void RoomPushQueue::hold(Session& connection) {
    kept_.clear();
    // Drops the callbacks of an earlier hold, so that hold may be called again without a release
    // between.
    holding_.dropCallbacks();
    const auto keep = holding_.guard([this](ReceivedPush push) { kept_.push_back(std::move(push)); });
    for (const MessageDef* push : roomPushes()) connection.freezeEvent(*push, keep);
    connection.addEventListener(
        Session::EVENT_CLOSED, [this] { kept_.clear(); }, holding_.watch());
}

void RoomPushQueue::release(Session& connection) {
    holding_.dropCallbacks();
    for (const MessageDef* push : roomPushes()) connection.unfreezeEvent(*push);
    // The kept pushes are moved out before the replay, so a handler that calls hold again does not
    // change the list under this loop.
    for (const ReceivedPush& push : std::exchange(kept_, {})) connection.deliverPush(push);
}

}  // namespace reef
