#pragma once

#include <vector>

#include "engine/time/scope.h"
#include "utils/protocol/results.h"

namespace reef {

class Session;

/// Keeps the room pushes that arrive between a room's entry reply and its battle view. It is no part of the room
/// controller, because that is replaced in just this time.
class RoomPushQueue {
public:
    /// Suppresses the room pushes. They are lost, unless a queue is holding them.
    static void freeze(Session& connection);

    /// Forgets what was kept, and keeps the room pushes from now on.
    void hold(Session& connection);
    /// Lets the room pushes through, beginning with those that were kept.
    void release(Session& connection);

private:
    std::vector<ReceivedPush> kept_;
    Scope holding_;
};

}  // namespace reef
