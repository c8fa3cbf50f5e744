#pragma once

#include "app/views/view_base.h"

namespace reef {

/// The sign of the red-packet rain in a room: a blinking notice, and for a minute after each drop a packet to open.
/// The room stays playable around it.
class RedPacketIcon : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "red_packet_icon";

    RedPacketIcon() : ViewBase(LAYOUT_NAME) {}

    /// True shows the packet and starts its minute anew; false goes back to the notice.
    void showRedPacket(bool shown);

private:
    void onCreate() override;

    TimerHandle hideTimer_ = TimerHandle::NONE;
};

}  // namespace reef
