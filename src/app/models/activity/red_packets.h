#pragma once

#include "engine/base/event_dispatcher.h"
#include "msg/red_money.h"

namespace reef {

/// Passes the red-packet rain on to the fishing room. It keeps no state.
class RedPackets {
public:
    static constexpr Event<> EVENT_RED_PACKET_START{"EVENT_RED_PACKET_START"};
    static constexpr Event<> EVENT_RED_PACKET_END{"EVENT_RED_PACKET_END"};
    /// Packets have been dropped.
    static constexpr Event<> EVENT_RED_PACKET_SEND{"EVENT_RED_PACKET_SEND"};
    /// The player's packet has been opened and is on show.
    static constexpr Event<> EVENT_RED_PACKET_OPEN{"EVENT_RED_PACKET_OPEN"};

    explicit RedPackets(EventDispatcher& events) : events_(events) {}

    void redPacketStart() { events_.dispatchEvent(EVENT_RED_PACKET_START); }
    void redPacketEnd() { events_.dispatchEvent(EVENT_RED_PACKET_END); }
    void redPacketSend() { events_.dispatchEvent(EVENT_RED_PACKET_SEND); }
    /// Opens `RED_PACKET_VIEW` with the packet as its arguments.
    void setRedPacketData(const msg::red_money::OpenedPacket& packet);

private:
    EventDispatcher& events_;
};

}  // namespace reef
