/*
 * Switches a room sign between a notice and a packet to tap, with one timer that brings the notice
 * back.
 */
#include "app/views/activity/red_packet_icon.h"

#include "app/controllers/activity_ctrl.h"
#include "app/views/view_registry.h"
#include "engine/ui/widget.h"

namespace reef {
namespace {

constexpr double PACKET_SECONDS = 60;

const ViewRegistration<RedPacketIcon> registration{RED_PACKET_ICON};

}  // namespace

void RedPacketIcon::onCreate() {
    updateLayoutSize();
    child<Widget>("imgRedPacket").onTap([] { controller<ActivityCtrl>()->openBag(); });
}

void RedPacketIcon::showRedPacket(bool shown) {
    child("imgLight").setVisible(shown);
    child("imgRedPacket").setVisible(shown);
    child("txtRedPacketTip").setVisible(!shown);
    // With drops at 0 and 40 seconds the packet stays until 100; the first timer, left running,
    // would hide it at 60.
    cancel(hideTimer_);
    if (shown) hideTimer_ = after(PACKET_SECONDS, [this] { showRedPacket(false); });
}

}  // namespace reef
