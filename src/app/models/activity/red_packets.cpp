/*
 * Asks for the opened packet's view first and dispatches the event after that.
 */
#include "app/models/activity/red_packets.h"

#include "app/views/view_manager.h"

namespace reef {

void RedPackets::setRedPacketData(const msg::red_money::OpenedPacket& packet) {
    viewManager->showView(RED_PACKET_VIEW, packet);
    events_.dispatchEvent(EVENT_RED_PACKET_OPEN);
}

}  // namespace reef
